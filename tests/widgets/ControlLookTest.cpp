#include "widgets/ControlLook.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

struct FaceCase {
    const char *name;
    QFont (*face)(qreal, bool);
    bool bold;
    const char *shownFamily; // with the fonts the setup script installs
};

void PrintTo(const FaceCase &faceCase, std::ostream *out)
{
    *out << faceCase.name << (faceCase.bold ? " bold" : "");
}

class Face : public ::testing::TestWithParam<FaceCase> {};

// A family that is not installed would send the font matcher looking for stand-ins first.
TEST_P(Face, AsksOnlyForInstalledFamilies)
{
    const QFont font = GetParam().face(9.75, GetParam().bold);
    const QStringList installed = QFontDatabase::families();
    ASSERT_FALSE(font.families().isEmpty());
    for (const QString &family : font.families())
        EXPECT_TRUE(installed.contains(family, Qt::CaseInsensitive)) << family.toStdString();
}

// Narrowing the list keeps its order: the face shown is the first installed of the design's.
TEST_P(Face, ShowsTheFirstInstalledFamilyOfTheDesign)
{
    if (!QFontDatabase::families().contains(QLatin1String(GetParam().shownFamily)))
        GTEST_SKIP() << GetParam().shownFamily << " is not installed";
    const QFontInfo shown(GetParam().face(12, GetParam().bold));
    EXPECT_EQ(shown.family(), QLatin1String(GetParam().shownFamily));
    EXPECT_EQ(shown.bold(), GetParam().bold);
    EXPECT_DOUBLE_EQ(shown.pointSizeF(), 12.0);
}

INSTANTIATE_TEST_SUITE_P(Designed, Face,
                         ::testing::Values(FaceCase{"sans serif", &sansSerifFace, false, "Liberation Sans"},
                                           FaceCase{"sans serif", &sansSerifFace, true, "Liberation Sans"},
                                           FaceCase{"serif", &serifFace, false, "Liberation Serif"},
                                           FaceCase{"serif", &serifFace, true, "Liberation Serif"},
                                           FaceCase{"verdana", &verdanaFace, true, "DejaVu Sans"}));

} // namespace
