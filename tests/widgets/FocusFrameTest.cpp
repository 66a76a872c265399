#include "widgets/FocusFrame.h"

#include "support/WaitFor.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A window with an area of two buttons under the frame's watch and one button outside it.
class FocusRing : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        area->setGeometry(0, 0, 300, 100);
        first->setGeometry(20, 20, 80, 30);
        second->setGeometry(150, 20, 80, 30);
        outside->setGeometry(20, 150, 80, 30);
        ring = new FocusFrame(area);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(waitFor("the window to become active", [this] { return window.isActiveWindow(); }));
    }

    // The ring lies around the control, a little larger on every side.
    bool surrounds(QWidget *control) const
    {
        const QRect around(ring->mapTo(&window, QPoint()), ring->size());
        const QRect inside(control->mapTo(&window, QPoint()), control->size());
        return ring->isVisible() && around.contains(inside) && around.left() < inside.left()
               && around.right() > inside.right() && around.top() < inside.top() && around.bottom() > inside.bottom();
    }

    QWidget window;
    QWidget *area = new QWidget(&window);
    QPushButton *first = new QPushButton(QStringLiteral("First"), area);
    QPushButton *second = new QPushButton(QStringLiteral("Second"), area);
    QPushButton *outside = new QPushButton(QStringLiteral("Outside"), &window);
    FocusFrame *ring = nullptr;
};

TEST_F(FocusRing, FollowsTheFocusAmongTheAreasControls)
{
    first->setFocus();
    EXPECT_TRUE(surrounds(first));
    second->setFocus();
    EXPECT_TRUE(surrounds(second));
}

TEST_F(FocusRing, IsHiddenWhileTheFocusIsElsewhere)
{
    first->setFocus();
    outside->setFocus();
    EXPECT_FALSE(ring->isVisible());
}

TEST_F(FocusRing, IsHiddenWhilePausedAndBackAfterwards)
{
    first->setFocus();
    ring->setPaused(true);
    EXPECT_FALSE(ring->isVisible());
    second->setFocus();
    EXPECT_FALSE(ring->isVisible());
    ring->setPaused(false);
    EXPECT_TRUE(surrounds(second));
}

// The ring is drawn in a dark and a light line, so it shows on any background.
TEST_F(FocusRing, ShowsOnALightAndADarkBackground)
{
    first->setFocus();
    const QImage picture = window.grab().toImage();
    const QPoint corner = ring->mapTo(&window, QPoint());
    EXPECT_EQ(picture.pixelColor(corner + QPoint(ring->width() / 2, 0)), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(corner + QPoint(ring->width() / 2, 1)), QColor(Qt::white));
}

} // namespace
