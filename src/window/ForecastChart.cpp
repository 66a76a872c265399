/*
 * Paints a row of bars, one for each day, scaled to the highest count, with a title above and
 * dates below. The title, counts and first day are fixed at construction, while all positions are
 * worked out from the present size and font whenever they are needed. plotArea is the shared
 * measure: painting places the bars in it and dayLabels hangs the dates under it, so a change to
 * its margins moves both. The size hints reserve the same two lines of text that plotArea takes
 * off.
 */
#include "window/ForecastChart.h"

#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

constexpr int DaysAWeek = 7;
constexpr int BarsHeight = 90;
constexpr int LabelGap = 6;

// The user's short date without its year ("18.12.", "12/18", "18/12"): the charts span a
// month, and the year would only crowd the labels.
QString dayFormat()
{
    // The pattern takes the run of y together with neighbouring characters that are neither d nor
    // M, so the separator goes with the year: "M/d/yy" becomes "M/d" and "yyyy-MM-dd" becomes
    // "MM-dd". Should nothing remain, the day of the month alone is shown.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    static const QRegularExpression year(QStringLiteral("[^dM]*y+[^dM]*"));
    format.remove(year);
    return format.isEmpty() ? QStringLiteral("d") : format;
}

} // namespace

ForecastChart::ForecastChart(QString title, std::vector<int> counts, QDate firstDay, QWidget *parent)
    : QWidget(parent)
    , title_(std::move(title))
    , counts_(std::move(counts))
    , firstDay_(firstDay)
{
    // The members are read here because the parameters have been moved from.
    setAccessibleName(title_);
    QStringList figures;
    for (const int count : counts_)
        figures << QString::number(count);
    setAccessibleDescription(figures.join(QLatin1String(", ")));
}

QSize ForecastChart::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {static_cast<int>(counts_.size()) * 10 + 20, 2 * metrics.height() + BarsHeight};
}

QSize ForecastChart::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(title_), 2 * metrics.height() + BarsHeight / 2};
}

QString ForecastChart::dayText(int day) const
{
    return QLocale().toString(firstDay_.addDays(day), dayFormat());
}

// The title above, the day labels below, the bars between.
QRect ForecastChart::plotArea() const
{
    // With a font 16 high and a widget 122 high, the plot starts at 20 and is 82 high, so its
    // bottom is 101. The labels then start at 104 and end at 119, inside the widget.
    const QFontMetrics metrics(font());
    return {0, metrics.height() + 4, width(), height() - 2 * metrics.height() - 8};
}

std::vector<ForecastChart::DayLabel> ForecastChart::dayLabels() const
{
    std::vector<DayLabel> labels;
    const int days = static_cast<int>(counts_.size());
    // Leaving here also keeps the division by days below from dividing by zero.
    if (days == 0 || !firstDay_.isValid())
        return labels;
    const QFontMetrics metrics(font());
    const QRect plot = plotArea();
    const double slot = static_cast<double>(plot.width()) / days;
    int widest = 0;
    for (int day = 0; day < days; ++day)
        widest = std::max(widest, metrics.horizontalAdvance(dayText(day)));
    // A week apart, or as many weeks as a label needs.
    int step = DaysAWeek;
    // With 30 days on 150 pixels a slot is 5 wide. A widest date of 40 needs 46 with its gap, so 7
    // days (35) are too few and the step becomes 14, labelling days 0, 14 and 28. The step < days
    // test ends the loop even at zero width.
    while (step < days && slot * step < widest + LabelGap)
        step += DaysAWeek;
    const int top = plot.bottom() + 3;
    int freeFrom = 0;
    for (int day = 0; day < days; day += step) {
        const QString text = dayText(day);
        const int textWidth = metrics.horizontalAdvance(text);
        const int centre = plot.left() + static_cast<int>(slot * (day + 0.5));
        // A label is centred under its bar but pushed back inside the widget at the edges. The
        // inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
        const int left = std::clamp(centre - textWidth / 2, 0, std::max(0, width() - textWidth));
        // A label pushed in from the right edge can run into the one before it, and one wider than
        // the widget fits nowhere: both are left out.
        if (left < freeFrom || left + textWidth > width())
            continue;
        labels.push_back({QRect(left, top, textWidth, metrics.height()), text});
        freeFrom = left + textWidth + LabelGap;
    }
    return labels;
}

void ForecastChart::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics metrics(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, 0, width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, title_);
    const QRect plot = plotArea();
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    if (counts_.empty())
        return;
    // At least 1, so that counts of all zeros do not divide by zero below.
    const int highest = std::max(1, *std::max_element(counts_.begin(), counts_.end()));
    const double slot = static_cast<double>(plot.width()) / static_cast<double>(counts_.size());
    const QColor bar = palette().color(QPalette::Highlight);
    const int figureHeight = metrics.height();
    for (std::size_t day = 0; day < counts_.size(); ++day) {
        // One line of text is kept free above the tallest bar for the figure drawn there.
        // Multiplying first keeps the precision: a count of 3 out of 12 with 66 pixels to fill
        // gives 198 / 12 = 16. A count too small for one pixel gets no bar.
        const int barHeight = counts_[day] * (plot.height() - figureHeight) / highest;
        if (barHeight == 0)
            continue;
        // One pixel is left free on either side of the bar, so neighbours stay apart.
        const QRectF rect(plot.left() + slot * static_cast<double>(day) + 1, plot.bottom() - barHeight, slot - 2,
                          barHeight);
        painter.fillRect(rect, bar);
    }
    painter.drawText(QRect(plot.left(), plot.top(), plot.width(), figureHeight), Qt::AlignRight | Qt::AlignTop,
                     QString::number(highest));
    for (const DayLabel &label : dayLabels())
        painter.drawText(label.place, Qt::AlignCenter, label.text);
}
