// mnemoria --help speaks the desktop's language, and keeps the command lines it shows as
// scripts type them.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Starts the built program as a child process for each case and compares its exit code and what it
// writes on its two streams with the text the case names. helpIn sets the language through the
// environment for the first suite, which looks for translated text beside command lines that stay
// the same. The second suite names no platform and no display, and checks both streams and the
// exit code. Both begin with the system's environment and take out the variables that could
// override their own choice.
QString helpIn(const QString &language)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES outrank LANG, so a value inherited from the machine that runs the
    // tests could win over the language set below.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // Both variables name the same language, for example de_DE here and de_DE.UTF-8 in LANG, so it
    // does not matter which of them is read first.
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
    // Qt's offscreen platform needs no window system, which matters because the display variables
    // were just taken out.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MNEMORIA_PROGRAM), {QStringLiteral("--help")});
    // No time limit of its own: CTest's ends a test that would wait for ever.
    EXPECT_TRUE(program.waitForFinished(-1)) << program.errorString().toStdString();
    // EXPECT and not ASSERT: an ASSERT returns without a value, which a function that returns a
    // QString cannot do.
    EXPECT_EQ(program.exitCode(), 0);
    return QString::fromUtf8(program.readAllStandardOutput());
}

struct HelpCase {
    // Also the last part of the test's name, where GoogleTest takes letters, digits and
    // underscores: de_DE fits, and helpIn adds the ".UTF-8" with its dot and hyphen later.
    const char *language;
    const char *heading;
    // A translated sentence with --print-pdf in the middle: the words change with the language,
    // the option's name does not.
    const char *option;
};

class CommandLineHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(CommandLineHelp, SpeaksTheLanguageAndKeepsTheCommandLines)
{
    const QString help = helpIn(QString::fromLatin1(GetParam().language));
    EXPECT_TRUE(help.contains(QString::fromUtf8(GetParam().heading))) << help.toStdString();
    EXPECT_TRUE(help.contains(QString::fromUtf8(GetParam().option))) << help.toStdString();
    // These stand outside the cases because all three languages must show them word for word; a
    // translated placeholder, say for SOURCE, fails here.
    for (const char *commandLine : {"mnemoria --import SOURCE --into SET.dfc [--separator SEP] [--card-separator SEP]",
                                    "mnemoria --export SET.dfc --to FILE [--format tsv|csv]",
                                    "mnemoria --print-pdf SET.dfc OUT.pdf [--cards-per-page N]"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(commandLine))) << help.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CommandLineHelp,
    ::testing::Values(
        HelpCase{"en_US", "Jobs that run without a window:", "How many cards --print-pdf puts on a page."},
        HelpCase{"de_DE", "Aufgaben, die ohne Fenster laufen:", "Wie viele Karten --print-pdf auf eine Seite setzt."},
        HelpCase{"uk_UA", "Завдання, що виконуються без вікна:", "Скільки карток --print-pdf розміщує на сторінці."}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.language); });

// Help, the version and a wrong command line are answered on a machine without any display:
// no platform chosen, no X or Wayland server named.
struct NoDisplayCase {
    const char *name;
    QStringList arguments;
    // 0 for an answered question, 2 for a command line that cannot be understood.
    int exitCode;
    const char *onStandardOutput; // empty: nothing may be printed there
    const char *onStandardError;
};

class WithoutDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(WithoutDisplay, AnswersWithTheRightExitCodeAndStream)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM is taken out and, unlike in helpIn, not set again, so a program that needed
    // a display before it could answer would fail here.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    // The C locale names no language, so the program answers with the English text that the cases
    // hold.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MNEMORIA_PROGRAM), GetParam().arguments);
    ASSERT_TRUE(program.waitForFinished(-1)) << program.errorString().toStdString();
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // Checked apart from the exit code, which QProcess gives a meaning only after a normal exit,
    // not after a crash.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(program.exitCode(), GetParam().exitCode) << err.toStdString();
    const QString wantedOut = QString::fromUtf8(GetParam().onStandardOutput);
    const QString wantedErr = QString::fromUtf8(GetParam().onStandardError);
    // Every text contains the empty string, so an empty expectation needs a branch of its own to
    // mean that nothing was printed.
    if (wantedOut.isEmpty())
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    else
        EXPECT_TRUE(out.contains(wantedOut)) << out.toStdString();
    if (wantedErr.isEmpty())
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    else
        EXPECT_TRUE(err.contains(wantedErr)) << err.toStdString();
}

// Each case expects text on one stream and silence on the other. HelpAfterAFile shows that --help
// is answered even when a file comes before it, and Version ends in a line feed, so nothing may
// follow the number on its line.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, WithoutDisplay,
    ::testing::Values(
        NoDisplayCase{"Help", {QStringLiteral("--help")}, 0, "mnemoria --export SET.dfc --to FILE", ""},
        NoDisplayCase{"ShortHelp", {QStringLiteral("-h")}, 0, "Jobs that run without a window:", ""},
        NoDisplayCase{"HelpAfterAFile", {QStringLiteral("cards.dfc"), QStringLiteral("--help")}, 0, "[file]", ""},
        NoDisplayCase{"Version", {QStringLiteral("--version")}, 0, "Mnemoria " MNEMORIA_VERSION "\n", ""},
        NoDisplayCase{"UnknownOption", {QStringLiteral("--bogus")}, 2, "", "mnemoria: Unknown option 'bogus'."},
        NoDisplayCase{"MissingValue", {QStringLiteral("-style")}, 2, "", "mnemoria: Missing value after '-style'."},
        NoDisplayCase{
            "TwoSets", {QStringLiteral("a.dfc"), QStringLiteral("b.dfc")}, 2, "", "mnemoria: one set file at a time"}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
