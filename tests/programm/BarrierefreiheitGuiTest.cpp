// Controls without a text of their own are announced by their hint, as plain text; fields
// by their label, or by the check box or the label with gaps the page names for them.
#include "gui/programm/Barrierefreiheit.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/widgets/LueckenLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

bool einmalEinrichten() {
    static const bool eingerichtet = [] {
        Barrierefreiheit::einrichten(*qApp);
        return true;
    }();
    return eingerichtet;
}

// What a screen reader is told, as Qt's accessibility layer reports it.
QString name(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

} // namespace

TEST(Barrierefreiheit, HinweisWirdZumNamenAlsKlartext) {
    ASSERT_TRUE(einmalEinrichten());
    const char* hinweise[] = {
        "Anzahl der Reihen",        "  Anzahl\n der   Reihen  ",
        "Zahl <b>fett</b>",         "Gewinn &amp; Verlust",
        "<p>Absatz</p><p>zwei</p>", "Quote 1 &lt; 2",
        "Tab\tund\u00a0geschützt",  "",
    };
    for (const char* h : hinweise) {
        const QString hinweis = QString::fromUtf8(h);
        QSpinBox box;
        box.setToolTip(hinweis);
        box.ensurePolished();
        EXPECT_EQ(box.accessibleName(),
                  QTextDocumentFragment::fromHtml(hinweis).toPlainText().simplified())
            << h;
    }
}

TEST(Barrierefreiheit, FelderHeissenWieIhreBeschriftungNichtWieDieGruppe) {
    ASSERT_TRUE(einmalEinrichten());
    QGroupBox gruppe(QStringLiteral("Gruppe"));
    auto* l = new QVBoxLayout(&gruppe);
    auto* feld = Steuerelemente::edit(QStringLiteral("Feld"), {}, QStringLiteral("Hinweis"));
    auto* label = Steuerelemente::beschriften(
        Steuerelemente::label(QStringLiteral("L"), QStringLiteral("Proxy-&Server")), feld);
    auto* box = new QCheckBox(QStringLiteral("&Option"));
    auto* wert = new QSpinBox;
    Steuerelemente::benennenNach(wert, box);
    auto* von = new QSpinBox;
    auto* bis = new QSpinBox;
    auto* luecken = new LueckenLabel(
        QStringLiteral("LL"), QStringLiteral("Quersummen von      bis      zulassen"), {von, bis});
    for (QWidget* w : std::initializer_list<QWidget*>{label, feld, box, wert, luecken})
        l->addWidget(w);
    gruppe.show();

    EXPECT_EQ(name(feld), QStringLiteral("Proxy-Server"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(feld)->text(QAccessible::Description),
              QStringLiteral("Hinweis"));
    EXPECT_EQ(name(wert), QStringLiteral("Option"));
    EXPECT_EQ(name(von), QStringLiteral("Quersummen von"));
    EXPECT_EQ(name(bis), QStringLiteral("bis"));

    // A language switch changes the captions; the names follow.
    label->setText(QStringLiteral("Proxy server"));
    box->setText(QStringLiteral("Choice"));
    luecken->setText(QStringLiteral("Sums from      to      allowed"));
    Barrierefreiheit::auffrischen();
    EXPECT_EQ(name(feld), QStringLiteral("Proxy server"));
    EXPECT_EQ(name(wert), QStringLiteral("Choice"));
    EXPECT_EQ(name(von), QStringLiteral("Sums from"));
    EXPECT_EQ(name(bis), QStringLiteral("to"));
}
