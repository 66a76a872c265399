#include "widgets/FocusFrame.h"

#include <QApplication>
#include <QPainter>

FocusFrame::FocusFrame(QWidget *area)
    : QFocusFrame(area)
    , area_(area)
{
    setObjectName(QStringLiteral("focusFrame"));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
    follow(QApplication::focusWidget());
}

void FocusFrame::setPaused(bool paused)
{
    paused_ = paused;
    follow(QApplication::focusWidget());
}

void FocusFrame::follow(QWidget *focused)
{
    const bool ours = focused && focused != this && area_->isAncestorOf(focused);
    setWidget(ours && !paused_ ? focused : nullptr);
    // With no control to follow the frame would stay where it was, or show at the top left.
    if (!widget())
        hide();
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    // The frame lies around the control; only its edge, as wide as the style's margin, is
    // not covered by the control.
    QPainter painter(this);
    const QRect ring = rect().adjusted(0, 0, -1, -1);
    painter.setPen(Qt::black);
    painter.drawRect(ring);
    painter.setPen(Qt::white);
    painter.drawRect(ring.adjusted(1, 1, -1, -1));
}
