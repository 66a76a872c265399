/*
 * Lays out the figures from top to bottom as the text of summary(), two charts and a Close button.
 * Everything is read from the figures once, in the constructor, so an open dialog does not follow
 * later grades. Both charts hang on the same date: the forecast starts on it and the reviews end
 * on it.
 */
#include "window/ProgressDialog.h"

#include "window/ForecastChart.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

ProgressDialog::ProgressDialog(const study::ProgressFigures &figures, const QString &setName, QDate today,
                               QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(tr("Progress: %1").arg(setName));
    auto *layout = new QVBoxLayout(this);

    auto *text = new QLabel(summary(figures), this);
    text->setObjectName(QStringLiteral("lblProgress"));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // QLabel chooses a focus policy of its own when its interaction flags are set, so this call
    // has to come after that one for the Tab key to reach the text.
    text->setFocusPolicy(Qt::StrongFocus);
    text->setAccessibleName(tr("Progress"));
    text->setAccessibleDescription(text->text());
    layout->addWidget(text);

    auto *forecast = new ForecastChart(tr("Cards due in the next 30 days"),
                                       std::vector<int>(figures.forecast.begin(), figures.forecast.end()), today, this);
    forecast->setObjectName(QStringLiteral("picForecast"));
    layout->addWidget(forecast);
    // The first day is worked out so that the last bar falls on today: with 30 entries it is today
    // minus 29 days. The size is made signed before the subtraction, since an unsigned one would
    // wrap around.
    auto *reviews = new ForecastChart(tr("Reviews in the last 30 days"),
                                      std::vector<int>(figures.reviewsPerDay.begin(), figures.reviewsPerDay.end()),
                                      today.addDays(1 - static_cast<qint64>(figures.reviewsPerDay.size())), this);
    reviews->setObjectName(QStringLiteral("picReviews"));
    layout->addWidget(reviews);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, sizeHint().height());
}

QString ProgressDialog::summary(const study::ProgressFigures &figures)
{
    const QLocale locale;
    QString recalled = tr("no grades yet");
    // The share is a fraction, so 0.874 reads as 87%. Without a share the words set above stay,
    // which keeps "no grades yet" apart from a true 0%.
    if (const auto share = figures.recalledShare())
        recalled = locale.toString(*share * 100.0, 'f', 0) + QLatin1Char('%');
    QStringList lines;
    lines << tr("New cards: %1").arg(figures.newCards) << tr("Learning: %1").arg(figures.learning)
          << tr("Known: %1").arg(figures.known) << tr("Due today: %1").arg(figures.dueToday)
          << tr("Due in the next 7 days: %1").arg(figures.dueIn7Days)
          << tr("Due in the next 30 days: %1").arg(figures.dueIn30Days)
          << tr("Reviews in the last 30 days: %1").arg(figures.reviewsIn30Days)
          << tr("Recalled in the last 30 days: %1").arg(recalled);
    return lines.join(QLatin1Char('\n'));
}
