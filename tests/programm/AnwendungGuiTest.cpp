// What the desktop program sets up before its first window: the names the window
// manager puts behind every title, and Qt's own dialogs in the program's language.
#include "gui/programm/Anwendung.h"
#include "tests/Hilfen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString knopf(QDialogButtonBox::StandardButton b) {
    QDialogButtonBox box(b);
    return box.button(b)->text();
}

QString dateidialogText(const char* label) {
    QFileDialog d;
    d.setOption(QFileDialog::DontUseNativeDialog);
    auto* l = d.findChild<QLabel*>(QString::fromLatin1(label));
    return l ? l->text() : QString();
}

} // namespace

TEST(Anwendung, NamenUndQtTexteAufDeutsch) {
    Anwendung::einrichten(*qApp);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Velmars Kugelwerk"));
    // The window class (WM_CLASS) and the menu entry's StartupWMClass: one word.
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("kugelwerk"));

    // German whatever the system's locale is (the tests run without one).
    EXPECT_EQ(knopf(QDialogButtonBox::Cancel), QStringLiteral("Abbrechen"));
    EXPECT_EQ(dateidialogText("lookInLabel"), QStringLiteral("Suchen in:"));
    EXPECT_EQ(dateidialogText("fileNameLabel"), QStringLiteral("Datei&name:"));
    EXPECT_EQ(dateidialogText("fileTypeLabel"), QStringLiteral("Dateien des Typs:"));
}

TEST(Anwendung, SprachwechselDerQtTexte) {
    ASSERT_TRUE(qtUebersetzungLaden(QStringLiteral("fr")));
    EXPECT_EQ(knopf(QDialogButtonBox::Cancel), QStringLiteral("Annuler"));
    // An unknown code keeps the texts in force.
    EXPECT_FALSE(qtUebersetzungLaden(QStringLiteral("xx")));
    EXPECT_EQ(knopf(QDialogButtonBox::Cancel), QStringLiteral("Annuler"));
    ASSERT_TRUE(qtUebersetzungLaden(QStringLiteral("en")));
    EXPECT_EQ(knopf(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));

    // Every language of the menu has Qt's texts; the index maps to its code.
    for (int i = 0; i <= 8; ++i) {
        const QString code = Anwendung::sprachcode(i);
        EXPECT_TRUE(qtUebersetzungLaden(code)) << code.toStdString();
    }
    EXPECT_EQ(Anwendung::sprachcode(6), QStringLiteral("nl"));
    EXPECT_TRUE(Anwendung::sprachcode(9).isEmpty());
    EXPECT_TRUE(qtUebersetzungLaden(QStringLiteral("de")));
    EXPECT_EQ(knopf(QDialogButtonBox::Cancel), QStringLiteral("Abbrechen"));
}

TEST(Anwendung, KaestchenWachsenMitDerSchrift) {
    Anwendung::einrichten(*qApp);
    const auto kaestchen = [](QAbstractButton& b, QStyle::SubElement e) {
        QStyleOptionButton o;
        o.initFrom(&b);
        return b.style()->subElementRect(e, &o, &b).size();
    };
    for (const bool rund : {false, true}) {
        SCOPED_TRACE(rund);
        std::unique_ptr<QAbstractButton> klein, gross;
        if (rund) {
            klein = std::make_unique<QRadioButton>(QStringLiteral("Samstag"));
            gross = std::make_unique<QRadioButton>(QStringLiteral("Samstag"));
        } else {
            klein = std::make_unique<QCheckBox>(QStringLiteral("Samstag"));
            gross = std::make_unique<QCheckBox>(QStringLiteral("Samstag"));
        }
        QFont f = QApplication::font();
        const int basis = QFontInfo(f).pixelSize();
        f.setPixelSize(2 * basis);
        gross->setFont(f);
        const auto e = rund ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
        const QSize a = kaestchen(*klein, e);
        const QSize b = kaestchen(*gross, e);
        EXPECT_GE(a.width(), 10);
        EXPECT_NEAR(b.width(), 2 * a.width(), 1);
        EXPECT_NEAR(b.height(), 2 * a.height(), 1);
    }
}
