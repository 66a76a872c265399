#include "widgets/PictureArea.h"

#include "widgets/WindowPictures.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

namespace {

// The largest difference of any colour channel between two pictures of the same size.
int largestDifference(const QImage &first, const QImage &second)
{
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

QImage rendered(PictureArea &area, qreal devicePixelRatio, const QRegion &part)
{
    QImage image(area.size() * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::black);
    // Rendered in place: render() puts the part's corner at the offset given.
    area.render(&image, part.boundingRect().topLeft(), part);
    return image;
}

struct Density {
    qreal devicePixelRatio;
};

void PrintTo(const Density &density, std::ostream *out)
{
    *out << "pixel density " << density.devicePixelRatio;
}

class PaintedPicture : public ::testing::TestWithParam<Density> {};

// What the window shows is the picture the build writes to FORM.JPG, at the screen's density.
TEST_P(PaintedPicture, FillsTheAreaAsTheWrittenPictureShowsIt)
{
    const qreal ratio = GetParam().devicePixelRatio;
    PictureArea area(Qt::red);
    area.resize(300, 170);
    area.setPaintedPicture(&WindowPictures::paintBackground);

    const QImage shown = rendered(area, ratio, QRegion(area.rect()));
    const QImage written = WindowPictures::background(area.size(), ratio);
    ASSERT_EQ(shown.size(), written.size());
    EXPECT_LE(largestDifference(shown, written), 2);
}

// A repaint of part of the area, as when a label over it changes, paints that part as it was:
// the picture keeps its place instead of starting again at the corner of the part.
TEST_P(PaintedPicture, APartRepaintedMatchesTheWhole)
{
    const qreal ratio = GetParam().devicePixelRatio;
    PictureArea area(Qt::red);
    area.resize(300, 170);
    area.setPaintedPicture(&WindowPictures::paintBackground);
    const QRect part(120, 60, 90, 40);

    const QImage whole = rendered(area, ratio, QRegion(area.rect()));
    const QImage partly = rendered(area, ratio, QRegion(part));
    const QRect pixels(part.topLeft() * ratio, part.size() * ratio);
    EXPECT_LE(largestDifference(partly.copy(pixels), whole.copy(pixels)), 2);
    // Outside the part nothing is painted.
    EXPECT_EQ(partly.pixelColor(0, 0), QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(AtScreenDensities, PaintedPicture, ::testing::Values(Density{1.0}, Density{2.0}));

TEST(PictureArea, WithoutAPictureShowsItsBackColour)
{
    PictureArea area(QColor(0, 0, 200));
    area.resize(40, 30);
    area.setPaintedPicture(&WindowPictures::paintBackground);
    area.clearPicture();
    EXPECT_FALSE(area.hasPicture());
    const QImage shown = rendered(area, 1.0, QRegion(area.rect()));
    EXPECT_EQ(shown.pixelColor(20, 15), QColor(0, 0, 200));
}

} // namespace
