// Window tests run real widgets on the offscreen platform.
#include "platform/Dialoge.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No test may wait for a person: every box answers from a script.
    Dialoge::naechsteAntworten({});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
