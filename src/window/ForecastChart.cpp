#include "window/ForecastChart.h"

#include <QPainter>

#include <algorithm>
#include <utility>

ForecastChart::ForecastChart(QString title, std::vector<int> counts, QWidget *parent)
    : QWidget(parent)
    , title_(std::move(title))
    , counts_(std::move(counts))
{
    setAccessibleName(title_);
    QStringList figures;
    for (const int count : counts_)
        figures << QString::number(count);
    setAccessibleDescription(figures.join(QLatin1String(", ")));
}

QSize ForecastChart::sizeHint() const
{
    return {static_cast<int>(counts_.size()) * 10 + 20, 110};
}

void ForecastChart::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics metrics(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, 0, width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, title_);
    const QRect plot(0, metrics.height() + 4, width(), height() - metrics.height() - 6);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    if (counts_.empty())
        return;
    const int highest = std::max(1, *std::max_element(counts_.begin(), counts_.end()));
    const double slot = static_cast<double>(plot.width()) / static_cast<double>(counts_.size());
    const QColor bar = palette().color(QPalette::Highlight);
    for (std::size_t day = 0; day < counts_.size(); ++day) {
        const int barHeight = counts_[day] * (plot.height() - 12) / highest;
        if (barHeight == 0)
            continue;
        const QRectF rect(plot.left() + slot * static_cast<double>(day) + 1, plot.bottom() - barHeight, slot - 2,
                          barHeight);
        painter.fillRect(rect, bar);
    }
    painter.drawText(QRect(plot.left(), plot.top(), plot.width(), 12), Qt::AlignRight | Qt::AlignTop,
                     QString::number(highest));
}
