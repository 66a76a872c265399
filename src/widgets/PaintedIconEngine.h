#pragma once

#include <QHash>
#include <QIconEngine>
#include <QList>
#include <QPixmap>

// An icon painted at the size it is asked for, when it is first asked for: a window shows one
// or two sizes of its icon, if any, and painting every size up front would hold up start-up.
class PaintedIconEngine : public QIconEngine {
public:
    using Painter = QImage (*)(int pixels);

    PaintedIconEngine(Painter painter, QList<int> sizes);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    Painter painter_;
    QList<int> sizes_;
    QHash<int, QPixmap> painted_;
};
