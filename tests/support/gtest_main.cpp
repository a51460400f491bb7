// Every test program runs inside one offscreen QApplication with the standard paths in test
// mode, so no test touches the user's own folders. The offscreen screen is a laptop's,
// 1366x768, so windows open as they do on the smallest screen the program is made for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" ZORM_TEST_DATA_DIR "/screen/laptop.json");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zorm536-test"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
