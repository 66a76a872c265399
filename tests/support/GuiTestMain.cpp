// Test main for the window tests: one QApplication, on the offscreen platform unless the
// environment chose another.
#include <QApplication>

#include <gtest/gtest.h>

namespace {
QtMessageHandler standard = nullptr;

// The offscreen platform says for every shown window that it cannot pass size hints on.
void quietOffscreenNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    standard(type, context, message);
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standard = qInstallMessageHandler(quietOffscreenNoise);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
