// Controls without a text of their own are announced by their hint, as plain text.
#include "gui/programm/Barrierefreiheit.h"

#include <QApplication>
#include <QSpinBox>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

TEST(Barrierefreiheit, HinweisWirdZumNamenAlsKlartext) {
    static const bool eingerichtet = [] {
        Barrierefreiheit::einrichten(*qApp);
        return true;
    }();
    ASSERT_TRUE(eingerichtet);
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
