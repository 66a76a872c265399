/*
 * Decides whether the command line is answered in the terminal or the window is to open. The
 * constructor teaches the parser every option it may meet, the jobs' and Qt's own included;
 * answerWithoutWindow then parses and tests for mistakes, help, the version and surplus files, in
 * that order. sets() reads the same parser, so it must be called after that.
 */
#include "WindowCommandLine.h"

#include "CommandLineHelp.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int Wrong = 2;

// Options that QApplication takes out of the command line for itself, known here so that they
// are not taken for mistakes before it has seen them. Hidden from help: they are Qt's.
QList<QCommandLineOption> qtWindowOptions()
{
    QList<QCommandLineOption> options;
    // These must be known to take a value: in "-style fusion", a flag would leave "fusion" behind
    // as a positional argument, and it would count as a set file.
    for (const char *withValue :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
          "session", "display", "geometry", "style", "stylesheet", "name", "title", "icon"}) {
        QCommandLineOption option(QString::fromLatin1(withValue), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options.append(option);
    }
    for (const char *flag : {"reverse", "widgetcount", "nograb", "dograb"}) {
        QCommandLineOption option(QString::fromLatin1(flag));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options.append(option);
    }
    return options;
}

void print(const QString &text, FILE *stream)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

// parser_ is declared before help_ and version_, so it is already built when their initialisers
// call it; the order of the members matters.
WindowCommandLine::WindowCommandLine()
    : help_(parser_.addHelpOption())
    , version_(parser_.addVersionOption())
{
    describeCommandLineJobs(parser_);
    // Qt's own options begin with one dash and are whole words.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOptions(qtWindowOptions());
    parser_.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("main", "A set file to open. Its folder becomes the working folder."),
        QStringLiteral("[file]"));
}

std::optional<int> WindowCommandLine::answerWithoutWindow(const QStringList &arguments)
{
    if (!parser_.parse(arguments)) {
        print(QStringLiteral("mnemoria: ") + parser_.errorText() + QLatin1Char('\n'), stderr);
        return Wrong;
    }
    // help-all is a separate option that addHelpOption registers beside the one it returns, so
    // help_ alone would not cover it.
    if (parser_.isSet(help_) || parser_.isSet(QStringLiteral("help-all"))) {
        print(parser_.helpText(), stdout);
        return 0;
    }
    if (parser_.isSet(version_)) {
        print(QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
                  + QLatin1Char('\n'),
              stdout);
        return 0;
    }
    // Tested after help and the version, so "--help a.dfc b.dfc" still prints the help and gives
    // 0. No file at all is accepted.
    if (sets().size() > 1) {
        print(QCoreApplication::translate("main", "mnemoria: one set file at a time") + QLatin1Char('\n'), stderr);
        return Wrong;
    }
    return std::nullopt;
}

QStringList WindowCommandLine::sets() const
{
    return parser_.positionalArguments();
}
