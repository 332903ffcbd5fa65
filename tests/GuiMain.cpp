// Window tests run real widgets on the offscreen platform.
#include "desktop/Dialoge.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No window of a test reads or writes the settings of the person running it.
    QTemporaryDir konfiguration;
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toUtf8());
    qputenv("XDG_CONFIG_DIRS", konfiguration.path().toUtf8());
    QApplication app(argc, argv);
    // No test may wait for a person: every box answers from a script.
    Dialoge::naechsteAntworten({});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
