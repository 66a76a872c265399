#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class Dialogs;

// Offers to merge the conflict copies a sync tool left beside a set (storage/ConflictCopies)
// when the set is opened: one box names each copy with the cards it would add and the cards
// whose answer differs from the set's; Yes merges each copy through one safe rewrite of the set
// (exchange/ConflictMerge) and moves it to the trash, No leaves every file as it is. A copy that
// is too large or no set file is named with the reason and left alone.
class ConflictCopyMerger : public QObject {
    Q_OBJECT
public:
    // moveToTrash: the desktop's trash; none, or a trash that refuses, leaves a merged copy
    // where it is (it is never deleted for good).
    ConflictCopyMerger(Dialogs &dialogs, std::function<bool(const QString &)> moveToTrash, QObject *parent);

    // Looks for conflict copies of the set file (a path as bytes on disk) and offers to merge
    // them; true when the set file was changed, so that it must be read again.
    bool offerMerge(const std::string &set);

private:
    Dialogs &dialogs_;
    std::function<bool(const QString &)> moveToTrash_;
};
