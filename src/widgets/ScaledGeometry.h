#pragma once

#include <QHash>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Lets the controls of a container grow and shrink with it: each child keeps its place and size
// as a share of the container's, taken at the size it was laid out for. At that size every
// control is exactly where it was put.
class ScaledGeometry : public QObject {
    Q_OBJECT
public:
    // Takes the current geometry of the container's children as laid out for designedSize.
    ScaledGeometry(QWidget *container, QSize designedSize);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scaleTo(QSize size);

    QWidget *container_;
    QSize designed_;
    QHash<QWidget *, QRect> laidOut_;
};
