#include "support/FileBytes.h"
#include "support/ModalBoxWatch.h"
#include "support/WindowHarness.h"
#include "window/ForecastChart.h"

#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLocale>

#include <gtest/gtest.h>

#include <string>

// Study > Progress in the window: its figures after grades given under the harness's wall
// clock, and the same figures as text for screen readers.

namespace {

const std::string FourCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}, {"A4", "B4"}});

struct ProgressSeen {
    QString title;
    QString text;
    QString textName;
    QString textDescription;
    QString forecastName;
    QString forecast;
    QString reviewsName;
    QString reviews;
};

ProgressSeen openProgress(WindowHarness &harness)
{
    ProgressSeen seen;
    ModalBoxWatch watch("the progress view to open", [&](QWidget *box) {
        auto *dialog = qobject_cast<QDialog *>(box);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->objectName(), "frmProgress");
        seen.title = dialog->windowTitle();
        const auto *text = dialog->findChild<QLabel *>("lblProgress");
        ASSERT_NE(text, nullptr);
        seen.text = text->text();
        seen.textName = text->accessibleName();
        seen.textDescription = text->accessibleDescription();
        const auto *forecast = dialog->findChild<QWidget *>("picForecast");
        const auto *reviews = dialog->findChild<QWidget *>("picReviews");
        ASSERT_NE(forecast, nullptr);
        ASSERT_NE(reviews, nullptr);
        seen.forecastName = forecast->accessibleName();
        seen.forecast = forecast->accessibleDescription();
        seen.reviewsName = reviews->accessibleName();
        seen.reviews = reviews->accessibleDescription();
        dialog->reject();
    });
    harness.choose("mnuProgress");
    EXPECT_TRUE(watch.acted());
    return seen;
}

// Thirty-one days of the forecast or thirty of the reviews, as the chart reads them out.
QString days(int count, std::initializer_list<std::pair<int, int>> figures)
{
    QStringList out;
    for (int day = 0; day < count; ++day)
        out << QStringLiteral("0");
    for (const auto &[day, figure] : figures)
        out[day] = QString::number(figure);
    return out.join(QStringLiteral(", "));
}

TEST(ProgressView, CountsTheGradesGivenAndSaysThemToScreenReaders)
{
    WindowHarness harness;
    harness.openSet("set.dfc", FourCards);
    // On 16 December: A1 forgotten (back tomorrow), A2 recalled (in two days), A3 easy (in
    // eight); A4 never seen.
    for (const char *grade : {"cmdAgain", "cmdGood", "cmdEasy"}) {
        harness.click("cmdNextSideB");
        harness.click(grade);
    }
    const ProgressSeen first = openProgress(harness);
    EXPECT_EQ(first.title, "Progress: set.dfc");
    const QString firstText = "New cards: 1\nLearning: 3\nKnown: 0\nDue today: 0\nDue in the next 7 days: 2\n"
                              "Due in the next 30 days: 3\nReviews in the last 30 days: 3\n"
                              "Recalled in the last 30 days: 67%";
    EXPECT_EQ(first.text, firstText);
    EXPECT_EQ(first.textName, "Progress");
    EXPECT_EQ(first.textDescription, firstText);
    EXPECT_EQ(first.forecastName, "Cards due in the next 30 days");
    EXPECT_EQ(first.forecast, days(31, {{1, 1}, {2, 1}, {8, 1}}));
    EXPECT_EQ(first.reviewsName, "Reviews in the last 30 days");
    EXPECT_EQ(first.reviews, days(30, {{29, 3}}));

    // Two days later A1 is overdue and A2 due; A1 forgotten again that day is back the next.
    harness.wallClock = harness.wallClock.addDays(2);
    harness.choose("mnuReviewDue");
    EXPECT_EQ(harness.text("txtSideA"), "A1");
    harness.click("cmdNextSideB");
    harness.click("cmdAgain");
    const ProgressSeen later = openProgress(harness);
    EXPECT_EQ(later.text, "New cards: 1\nLearning: 3\nKnown: 0\nDue today: 1\nDue in the next 7 days: 3\n"
                          "Due in the next 30 days: 3\nReviews in the last 30 days: 4\n"
                          "Recalled in the last 30 days: 50%");
    EXPECT_EQ(later.forecast, days(31, {{0, 1}, {1, 1}, {6, 1}}));
    EXPECT_EQ(later.reviews, days(30, {{27, 3}, {29, 1}}));
}

} // namespace

namespace {

struct ChartLook {
    const char *locale;
    int pointSize;
};

void PrintTo(const ChartLook &c, std::ostream *os)
{
    *os << c.locale << " " << c.pointSize << " pt";
}

class ChartDays : public ::testing::TestWithParam<ChartLook> {};

// Under the bars, the days are labelled with their dates, whole, inside the chart and apart,
// at any text size and in any language: at least the first day and one more.
TEST_P(ChartDays, AreLabelledReadablyUnderTheBars)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale)));
    QWidget dialog;
    QFont font = dialog.font();
    font.setPointSize(GetParam().pointSize);
    dialog.setFont(font);
    const QDate first(2026, 12, 16);
    ForecastChart chart(QStringLiteral("Cards due"), std::vector<int>(31, 1), first, &dialog);
    chart.resize(420, chart.sizeHint().height());
    const QFontMetrics metrics(chart.font());

    const std::vector<ForecastChart::DayLabel> labels = chart.dayLabels();
    ASSERT_GE(labels.size(), 2U);
    // The first day's date, without the year the whole chart shares.
    EXPECT_TRUE(labels.front().text.contains(QStringLiteral("16"))
                && labels.front().text.contains(QStringLiteral("12")))
        << labels.front().text.toStdString();
    EXPECT_FALSE(labels.front().text.contains(QStringLiteral("26"))) << labels.front().text.toStdString();
    int freeFrom = 0;
    for (const ForecastChart::DayLabel &label : labels) {
        EXPECT_TRUE(chart.rect().contains(label.place)) << label.text.toStdString();
        EXPECT_GE(label.place.width(), metrics.horizontalAdvance(label.text)) << label.text.toStdString();
        EXPECT_GE(label.place.height(), metrics.height());
        // Below the title and the bars.
        EXPECT_GE(label.place.top(), 2 * metrics.height());
        EXPECT_GE(label.place.left(), freeFrom) << "labels overlap at " << label.text.toStdString();
        freeFrom = label.place.right() + 1;
    }
    QLocale::setDefault(before);
}

INSTANTIATE_TEST_SUITE_P(Looks, ChartDays,
                         ::testing::Values(ChartLook{"en_US", 9}, ChartLook{"de_DE", 9}, ChartLook{"ru_RU", 14},
                                           ChartLook{"pl_PL", 20}, ChartLook{"pt_BR", 28}, ChartLook{"ja_JP", 12},
                                           ChartLook{"uk_UA", 36}));

} // namespace
