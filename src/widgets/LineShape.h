#pragma once

#include <QWidget>

// A straight horizontal line across the widget.
class LineShape : public QWidget {
    Q_OBJECT
public:
    explicit LineShape(int width, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int width_;
};
