#pragma once

#include "study/ReviewQueue.h"

#include <QDate>
#include <QDialog>

// Study > Progress: how many cards are new, learning and known, how many fall due today and in
// the next 7 and 30 days with a chart of the forecast, the reviews of each of the last 30 days
// and the share recalled. The figures are also one text for screen readers (and for copying).
class ProgressDialog : public QDialog {
    Q_OBJECT
public:
    // today: the first day of the forecast and the last of the reviews.
    ProgressDialog(const study::ProgressFigures &figures, const QString &setName, QDate today, QWidget *parent);

    // The figures as the dialog's text says them.
    static QString summary(const study::ProgressFigures &figures);
};
