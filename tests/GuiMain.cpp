// Window tests run real widgets on the offscreen platform.
#include "core/basis/Uhr.h"
#include "desktop/Dialoge.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Every test starts with a settings store of its own: what one test's windows save
// on closing must not become the start of the next test's window.
class EigeneEinstellungen : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        m_ordner = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_ordner->path().toUtf8());
        // Nor do the scripted answers, the boxes shown or a fixed day pass on.
        Dialoge::naechsteAntworten({});
        Dialoge::gezeigteMeldungen();
        Uhr::festsetzen({});
    }
    void OnTestEnd(const ::testing::TestInfo&) override { m_ordner.reset(); }
    std::unique_ptr<QTemporaryDir> m_ordner;
};

} // namespace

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
    ::testing::UnitTest::GetInstance()->listeners().Append(new EigeneEinstellungen);
    return RUN_ALL_TESTS();
}
