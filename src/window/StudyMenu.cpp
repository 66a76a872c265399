/*
 * Builds the menu once, in on-screen order, and from then on only switches its three review items
 * on and off together.
 */
#include "window/StudyMenu.h"

#include <QAction>

StudyMenu::StudyMenu(QWidget *parent)
    : QMenu(tr("St&udy"), parent)
{
    setObjectName(QStringLiteral("mnuStudy"));
    reviewDue_ = addItem("mnuReviewDue", tr("&Review Due Cards"));
    missedCards_ = addItem("mnuMissed", tr("&Missed Cards"));
    addSeparator()->setObjectName(QStringLiteral("mnuSepStudy"));
    progress_ = addItem("mnuProgress", tr("&Progress..."));
    // QMenu hides a separator at its end, so this one shows only once items are added after it.
    addSeparator()->setObjectName(QStringLiteral("mnuSepLearning"));
}

void StudyMenu::offerReviews(bool offered)
{
    for (QAction *item : {reviewDue_, missedCards_, progress_})
        item->setEnabled(offered);
}

QAction *StudyMenu::addItem(const char *name, const QString &caption)
{
    QAction *item = addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}
