#pragma once

#include <QString>
#include <QWidget>

#include <vector>

// A small bar chart of counts by day, painted: the cards due in the days ahead, or the
// reviews of the days past. Its accessible description holds the same figures as text.
class ForecastChart : public QWidget {
    Q_OBJECT
public:
    ForecastChart(QString title, std::vector<int> counts, QWidget *parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString title_;
    std::vector<int> counts_;
};
