#pragma once

#include <QDate>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

// A small bar chart of counts by day, painted: the cards due in the days ahead, or the
// reviews of the days past. The days are labelled under the bars with their dates, as many as
// fit at the font's size; its accessible description holds the same figures as text.
class ForecastChart : public QWidget {
    Q_OBJECT
public:
    // firstDay: the day of the first count; each count after it is the next day's.
    ForecastChart(QString title, std::vector<int> counts, QDate firstDay, QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    struct DayLabel {
        QRect place;
        QString text;
    };
    // The labels under the bars at the chart's present size and font: the first day's, then
    // one a week (or fewer, where a week's bars are narrower than a date), none overlapping.
    std::vector<DayLabel> dayLabels() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect plotArea() const;
    QString dayText(int day) const;

    QString title_;
    std::vector<int> counts_;
    QDate firstDay_;
};
