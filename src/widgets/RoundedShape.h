#pragma once

#include <QColor>
#include <QWidget>

// A rounded rectangle drawn as a vector shape, sharp at every scale.
class RoundedShape : public QWidget {
    Q_OBJECT
public:
    RoundedShape(QColor fill, QColor border, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_;
    QColor border_; // invalid: no border line
};
