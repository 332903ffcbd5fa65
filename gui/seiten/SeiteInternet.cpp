// The page "Internet-Optionen": the proxy for every request of the program, the
// link page option of the online submission, the processing fees of the ticket
// costs, and link labels to the product's pages and the results archive.
//
// Names chosen here: Label86/Label87 (proxy captions), GroupBox34 with Label104..Label106
// and DatenserverEdit/ErgebnisseitenEdit (the addresses the drawings come from), Label92 (link page
// explanation), Label93..Label95 (fees), Label96/Label97/Label14 (headings of the
// links) and Label7..Label10 (the link labels).
#include "gui/seiten/Adressen.h"
#include "gui/seiten/Seiten.h"
#include "gui/seiten/Steuerelemente.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <tuple>

using namespace Steuerelemente;

namespace {

QWidget* proxy() {
    QGroupBox* g = gruppe(QStringLiteral("GroupBox30"), u("Proxy"));
    auto* f = new QFormLayout(g);
    QLineEdit* host = edit(QStringLiteral("ProxyHostEdit"));
    f->addRow(beschriften(label(QStringLiteral("Label86"), u("Proxy-Server")), host), host);
    QLineEdit* port = edit(QStringLiteral("ProxyPortEdit"), QStringLiteral("80"));
    port->setMaximumWidth(port->fontMetrics().horizontalAdvance(QStringLiteral("888888")) + 16);
    f->addRow(beschriften(label(QStringLiteral("Label87"), u("Proxy-Port")), port), port);
    return g;
}

// Where the drawings come from: the data server of the update and the results
// pages of the complete rebuild. Empty fields use a kugelwerk-server on this computer.
QWidget* endpunkte() {
    QGroupBox* g = gruppe(QStringLiteral("GroupBox34"), u("Datenquellen"));
    auto* l = new QVBoxLayout(g);
    l->addWidget(hinweis(QStringLiteral("Label104"),
                         u("Adresse des Datenservers (Aktualisieren, Neu anlegen, Export) und der "
                           "Ergebnisseiten (Komplett neu aufbauen). Leer = http://127.0.0.1:8049, "
                           "ein kugelwerk-server auf diesem Rechner.")));
    auto* f = new QFormLayout;
    for (const auto& [labelName, editName, text] :
         {std::tuple{"Label105", "DatenserverEdit", "Datenserver"},
          {"Label106", "ErgebnisseitenEdit", "Ergebnisseiten"}}) {
        QLineEdit* e = edit(QString::fromLatin1(editName));
        e->setPlaceholderText(QStringLiteral("http://127.0.0.1:8049"));
        f->addRow(beschriften(label(QString::fromLatin1(labelName), u(text)), e), e);
    }
    l->addLayout(f);
    return g;
}

// The hand-over's addresses: link server, partner link, portal, evaluation page of
// the tip mail and script server. Empty fields use a kugelwerk-server on this computer.
QWidget* onlineTipp() {
    QGroupBox* g = gruppe(QStringLiteral("GroupBox31"), u("Online-Tipp"));
    auto* l = new QVBoxLayout(g);
    l->addWidget(
        hinweis(QStringLiteral("Label92"),
                u("Online-Tipp über Linkseite, notwendig falls Direktaufruf nicht funktioniert")));
    l->addWidget(optionsBox(21));
    auto* f = new QFormLayout;
    for (const auto& [labelName, editName, text, platzhalter] :
         {std::tuple{"Label107", "LinkserverEdit", "Link-Server", "http://127.0.0.1:8049"},
          {"Label108", "PartnerhostEdit", "Partner-Link", "http://127.0.0.1:8049"},
          {"Label109", "PartnerwerteEdit", "Partner-Werte",
           "ref=KW4711&site=kugelwerk&type=text&tnb=1&mc=kugelwerk&nr=4711"},
          {"Label110", "PortalEdit", "Portal", "http://127.0.0.1:8049"},
          {"Label111", "AuswertungEdit", "Online-Auswertung",
           "http://127.0.0.1:8049/auswerten.asp"},
          {"Label112", "SkriptserverEdit", "Script-Server", "http://127.0.0.1:8049"}}) {
        QLineEdit* e = edit(QString::fromLatin1(editName));
        e->setPlaceholderText(QString::fromLatin1(platzhalter));
        f->addRow(beschriften(label(QString::fromLatin1(labelName), u(text)), e), e);
    }
    l->addLayout(f);
    return g;
}

QWidget* gebuehren() {
    QGroupBox* g = gruppe(QStringLiteral("GroupBox32"), u("Kosten"));
    auto* f = new QFormLayout(g);
    f->addRow(label(QStringLiteral("Label93"), u("Bearbeitunggebühr:")));
    const int breite = g->fontMetrics().horizontalAdvance(QStringLiteral("88888,88")) + 16;
    for (const auto& [labelName, editName, text] :
         {std::tuple{"Label94", "Edit81", "Für eine Ziehung:"},
          {"Label95", "Edit82", "Für eine Sa und Mi. Ziehung:"}}) {
        QLineEdit* e = edit(QString::fromLatin1(editName), QStringLiteral("0,20"));
        e->setMaximumWidth(breite);
        e->setAlignment(Qt::AlignRight);
        f->addRow(beschriften(label(QString::fromLatin1(labelName), u(text)), e), e);
    }
    return g;
}

QWidget* links() {
    QGroupBox* g = gruppe(QStringLiteral("GroupBox33"), u("Links"));
    auto* l = new QVBoxLayout(g);
    l->setSpacing(2);
    auto ueberschrift = [l](const char* name, const char* text) {
        if (l->count()) l->addSpacing(6);
        l->addWidget(hinweis(QString::fromLatin1(name), u(text)));
    };
    auto adresse = [l](const char* name, const char* adresse) {
        l->addWidget(linkLabel(QString::fromLatin1(name), QString::fromLatin1(adresse)));
    };
    ueberschrift("Label96", "Die aktuellen Ziehungen und Quoten finden unter:");
    adresse("Label7", Adressen::Lottoarchiv);
    ueberschrift("Label97", "Neuigkeiten und Updates zu Velmars Kugelwerk finden Sie unter:");
    adresse("Label8", Adressen::Produktseite);
    ueberschrift("Label14", "Weitere Programme von Velmar-Software:");
    adresse("Label9", Adressen::Herstellerseite);
    adresse("Label10", Adressen::Klickmeister);
    return g;
}

} // namespace

SeiteInternet baueSeiteInternet() {
    auto* inhalt = new QWidget;
    auto* l = new QVBoxLayout(inhalt);
    l->setContentsMargins(6, 6, 6, 6);
    auto* oben = new QHBoxLayout;
    oben->addWidget(proxy(), 1);
    oben->addWidget(gebuehren(), 1);
    l->addLayout(oben);
    l->addWidget(endpunkte());
    l->addWidget(onlineTipp());
    l->addWidget(links());
    l->addStretch(1);

    SeiteInternet s;
    s.seite = rollbar(inhalt, QStringLiteral("SeiteInternet"));
    s.ProxyHostEdit = eigenes<QLineEdit>(inhalt, "ProxyHostEdit");
    s.ProxyPortEdit = eigenes<QLineEdit>(inhalt, "ProxyPortEdit");
    s.DatenserverEdit = eigenes<QLineEdit>(inhalt, "DatenserverEdit");
    s.ErgebnisseitenEdit = eigenes<QLineEdit>(inhalt, "ErgebnisseitenEdit");
    s.Edit81 = eigenes<QLineEdit>(inhalt, "Edit81");
    s.Edit82 = eigenes<QLineEdit>(inhalt, "Edit82");
    return s;
}
