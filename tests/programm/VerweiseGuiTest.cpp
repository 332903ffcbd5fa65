// Banners, link labels and the manual open their addresses with the default handler.
#include "app/TForm1.h"
#include "gui/programm/VerweisSteuerung.h"
#include "gui/seiten/Adressen.h"
#include "tests/Testfenster.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

void klicken(QWidget* w) {
    const QPointF p(2, 2);
    QMouseEvent druck(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QApplication::sendEvent(w, &los);
}

} // namespace

TEST(Verweise, ZielDerBeschriftung) {
    const QString partner = QString::fromLatin1(Adressen::Partnerlink);
    const struct {
        const char* caption;
        QString ziel;
    } faelle[] = {
        {"https://www.lotto.de/lotto-6aus49/lottozahlen",
         QStringLiteral("https://www.lotto.de/lotto-6aus49/lottozahlen")},
        {" www.velmar-software.de ", QStringLiteral("http://www.velmar-software.de")},
        {"Tippen bei www.lottobay.de", partner},
        {"http://lottobay.example/x", partner},
        // A language file is no way to start a program or open a file.
        {"file:///usr/bin/xterm", {}},
        {"/usr/bin/xterm", {}},
        {"javascript:alert(1)", {}},
        {"Die aktuellen Ziehungen", {}},
        {"", {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Verweise::ziel(QString::fromUtf8(f.caption)).toString(), f.ziel) << f.caption;
}

TEST(Verweise, KlicksOeffnenIhreAdressen) {
    Hilfe::Testfenster f;
    QList<QUrl> geoeffnet;
    Verweise::setOeffner([&](const QUrl& u) { geoeffnet << u; });

    klicken(f->ctl(QStringLiteral("Panel2")));
    klicken(f->ctl(QStringLiteral("Label1")));
    auto* link = f->ctl<QLabel>(QStringLiteral("Label9"));
    klicken(link);
    // A caption a language file replaced opens the new caption.
    link->setText(QStringLiteral("https://example.org/neu"));
    klicken(link);
    link->setText(QStringLiteral("Lotto bei lottobay spielen"));
    klicken(link);
    f->menuBar()->findChild<QAction*>(QStringLiteral("Dokumentationanzeigen1"))->trigger();

    const QUrl produkt(QString::fromLatin1(Adressen::Produktseite));
    EXPECT_EQ(geoeffnet,
              (QList<QUrl>{produkt, produkt, QUrl(QString::fromLatin1(Adressen::Herstellerseite)),
                           QUrl(QStringLiteral("https://example.org/neu")),
                           QUrl(QString::fromLatin1(Adressen::Partnerlink)),
                           QUrl::fromLocalFile(
                               f->programmordner().lieferdatei(QStringLiteral("Kugelwerk.pdf")))}));
    Verweise::setOeffner({});
}
