#include "draws/AktualisierungsSteuerung.h"

#include "app/TForm1.h"
#include "basis/Dateien.h"
#include "basis/Datum.h"
#include "basis/Fehler.h"
#include "draws/Aktualisierung.h"
#include "draws/Csv.h"
#include "draws/Datenpflege.h"
#include "draws/Endpunkte.h"
#include "draws/Hochladen.h"
#include "draws/Import.h"
#include "draws/LoEingab.h"
#include "draws/NavigationsSteuerung.h"
#include "draws/Seitenaufbau.h"
#include "draws/Ziehungsdatei.h"
#include "platform/Dialoge.h"
#include "platform/Http.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

const char* const Sperrknoepfe[] = {"BitBtn1",
                                    "SpeedButton10",
                                    "BitBtn2",
                                    "Button7",
                                    "BitBtn8",
                                    "BitBtn6",
                                    "BitBtn3",
                                    "ZiehungenImportieren",
                                    "ZiehungenExportieren"};
const QString Loeschtitel = u("Ziehungsdaten löschen?");

} // namespace

AktualisierungsSteuerung::AktualisierungsSteuerung(TForm1* form) : QObject(form), f(form) {
    setObjectName(QStringLiteral("AktualisierungsSteuerung"));
    heute = [] { return Datum::ausQDate(QDate::currentDate()); };
    auto knopf = [this](const char* name, void (AktualisierungsSteuerung::*handler)()) {
        if (auto* b = f->ctl<QAbstractButton>(QString::fromLatin1(name)))
            connect(b, &QAbstractButton::clicked, this, handler);
        else if (auto* a = f->findChild<QAction*>(QString::fromLatin1(name)))
            connect(a, &QAction::triggered, this, handler);
    };
    // The menu entry "Aktualisieren" clicks BitBtn1.
    knopf("BitBtn1", &AktualisierungsSteuerung::DazerOderevaClick);
    knopf("SpeedButton10", &AktualisierungsSteuerung::DazerOderevaClick);
    knopf("SpeedButton8", &AktualisierungsSteuerung::SpeedButton8Click);
    knopf("BitBtn2", &AktualisierungsSteuerung::BitBtn2Click);
    knopf("Button7", &AktualisierungsSteuerung::Button7Click);
    knopf("BitBtn8", &AktualisierungsSteuerung::BitBtn8Click);
    knopf("BitBtn6", &AktualisierungsSteuerung::BitBtn4Click);
    knopf("BitBtn3", &AktualisierungsSteuerung::BitBtn3Click);
    knopf("ZiehungenImportieren", &AktualisierungsSteuerung::ZiehungenImportierenClick);
    knopf("ZiehungenExportieren", &AktualisierungsSteuerung::ZiehungenExportierenClick);
    if (auto* stopp = f->ctl<QWidget>(QStringLiteral("SpeedButton8"))) stopp->hide();
}

AktualisierungsSteuerung::~AktualisierungsSteuerung() {
    delete m_lauf; // before the client it uses
}

void AktualisierungsSteuerung::setzeText(const char* label, const QString& text) {
    if (auto* l = f->ctl<QLabel>(QString::fromLatin1(label))) l->setText(text);
}

void AktualisierungsSteuerung::anzeigen(const TZiehung& z) {
    const QString zeile = ladezeile(z);
    setzeText("Label29", zeile);
    setzeText("Label35", zeile);
    setzeText("Label13", Navigation::quersummenzeile(z));
}

QString AktualisierungsSteuerung::adresse(const char* feld, const char* vorgabe,
                                          const QString& wofuer) const {
    const auto* edit = f->ctl<QLineEdit>(QString::fromLatin1(feld));
    const QString text = edit ? edit->text().trimmed() : QString();
    return Endpunkte::basis(text.isEmpty() ? QString::fromLatin1(vorgabe) : text, wofuer);
}

bool AktualisierungsSteuerung::httpVorbereiten() {
    HttpEinstellungen e;
    if (const auto* host = f->ctl<QLineEdit>(QStringLiteral("ProxyHostEdit")))
        e.proxyHost = host->text().trimmed();
    if (!e.proxyHost.isEmpty()) {
        const auto* port = f->ctl<QLineEdit>(QStringLiteral("ProxyPortEdit"));
        bool ok = false;
        const int p = port ? port->text().trimmed().toInt(&ok) : 80;
        if (port && (!ok || p < 1 || p > 65535)) {
            Dialoge::fehler(
                f, f->windowTitle(),
                u("Der Proxy-Port \"%1\" ist keine Zahl von 1 bis 65535.").arg(port->text()));
            return false;
        }
        e.proxyPort = static_cast<quint16>(p);
    }
    m_http = std::make_unique<Http>(e);
    return true;
}

void AktualisierungsSteuerung::belegt(QObject* lauf) {
    m_lauf = lauf;
    for (const char* name : Sperrknoepfe)
        if (auto* w = f->ctl<QWidget>(QString::fromLatin1(name))) w->setEnabled(false);
    if (auto* stopp = f->ctl<QWidget>(QStringLiteral("SpeedButton8"))) stopp->show();
}

void AktualisierungsSteuerung::frei() {
    if (m_lauf) m_lauf->deleteLater();
    m_lauf = nullptr;
    for (const char* name : Sperrknoepfe)
        if (auto* w = f->ctl<QWidget>(QString::fromLatin1(name))) w->setEnabled(true);
    if (auto* stopp = f->ctl<QWidget>(QStringLiteral("SpeedButton8"))) stopp->hide();
}

void AktualisierungsSteuerung::SpeedButton8Click() {
    if (auto* stopp = f->ctl<QWidget>(QStringLiteral("SpeedButton8"))) stopp->hide();
    if (auto* a = qobject_cast<Aktualisierungslauf*>(m_lauf))
        a->stoppen();
    else if (auto* s = qobject_cast<Seitenaufbau*>(m_lauf))
        s->stoppen();
    else if (auto* h = qobject_cast<Hochladelauf*>(m_lauf))
        h->stoppen();
}

void AktualisierungsSteuerung::DazerOderevaClick() {
    aktualisieren(false);
}

void AktualisierungsSteuerung::aktualisieren(bool neuaufbau) {
    if (laeuft()) return;
    Aktualisierungslauf::Auftrag auftrag;
    try {
        auftrag.basis = adresse("DatenserverEdit", Endpunkte::Datenserver, u("Datenserver"));
    } catch (const Fehler& fehler) {
        return Dialoge::fehler(f, f->windowTitle(), fehler.text());
    }
    if (!httpVorbereiten()) return;
    auftrag.startdatum = f->enddatum();
    auftrag.heute = heute();
    auftrag.modus =
        neuaufbau ? Aktualisierungslauf::Modus::Neuaufbau : Aktualisierungslauf::Modus::Ergaenzen;
    m_datumVorher = f->enddatum();

    auto* lauf = new Aktualisierungslauf(*m_http, Ziehungsdatei(f->datenbankpfad()), auftrag, this);
    connect(lauf, &Aktualisierungslauf::panel1, f, &TForm1::panel1);
    connect(lauf, &Aktualisierungslauf::panel2, f, &TForm1::panel2);
    connect(
        lauf, &Aktualisierungslauf::ziehungEingelesen, this,
        [this](const TZiehung& z, const QString& spiel77, const QString& super6) {
            anzeigen(z);
            setzeText("Label77", Datum::textMitWochentag(z.Datum) + QLatin1String("   ") + super6);
            setzeText("Label79", Datum::textMitWochentag(z.Datum) + QLatin1String("   ") + spiel77);
        });
    connect(lauf, &Aktualisierungslauf::antwortFehlerhaft, this,
            [this](const QString& grund, const QString& antwort) {
                Dialoge::fehler(f, f->windowTitle(), grund + QLatin1String("\n\n") + antwort);
            });
    connect(lauf, &Aktualisierungslauf::beendet, this,
            [this, lauf, neuaufbau](Ladeende ende, const QString& meldung) {
                aktualisierungBeendet(ende, meldung, neuaufbau && !lauf->ersetzt(), lauf->datum());
            });
    belegt(lauf);
    lauf->starten();
}

void AktualisierungsSteuerung::aktualisierungBeendet(Ladeende ende, const QString& meldung,
                                                     bool behalten, double datum) {
    frei();
    if (auto* l = f->ctl<QLabel>(QStringLiteral("Label29"))) setzeText("Label35", l->text());
    if (!meldung.isEmpty()) f->panel1(meldung);
    if (ende == Ladeende::Dateifehler) Dialoge::fehler(f, f->windowTitle(), meldung);
    // After the update the picker lies past the newest drawing, so go to date shows
    // it; a rebuild that kept the old database goes back to where it started.
    f->setEnddatum(behalten ? m_datumVorher : datum);
    f->navigation()->SpeedButton5Click();
}

void AktualisierungsSteuerung::BitBtn2Click() {
    if (laeuft()) return;
    const QString frage = u("Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem ") +
                          Datum::text(f->enddatum()) + u(" aus dem Internet neu aufbauen??");
    if (Dialoge::frage(f, Loeschtitel, frage)) aktualisieren(true);
}

void AktualisierungsSteuerung::Button7Click() {
    if (laeuft()) return;
    if (!Dialoge::frage(f, Loeschtitel,
                        u("Wollen Sie wirklich alle Ziehungsdaten löschen und dies komplett aus "
                          "dem Internet neu aufbauen??")))
        return;
    QString basis;
    try {
        basis = adresse("ErgebnisseitenEdit", Endpunkte::Ergebnisseiten, u("Ergebnisseiten"));
    } catch (const Fehler& fehler) {
        return Dialoge::fehler(f, f->windowTitle(), fehler.text());
    }
    if (!httpVorbereiten()) return;
    auto* lauf = new Seitenaufbau(*m_http, Ziehungsdatei(f->datenbankpfad()), basis, this);
    connect(lauf, &Seitenaufbau::panel1, f, &TForm1::panel1);
    connect(lauf, &Seitenaufbau::ziehungGelesen, this, &AktualisierungsSteuerung::anzeigen);
    connect(lauf, &Seitenaufbau::beendet, this, [this](Ladeende ende, const QString& meldung) {
        frei();
        if (!meldung.isEmpty()) f->panel1(meldung);
        if (ende == Ladeende::Fehlgeschlagen || ende == Ladeende::Fehlerhaft ||
            ende == Ladeende::Dateifehler)
            Dialoge::fehler(f, f->windowTitle(), meldung);
    });
    belegt(lauf);
    lauf->starten();
}

void AktualisierungsSteuerung::BitBtn3Click() {
    if (laeuft()) return;
    QString basis;
    Ziehungsliste alle;
    try {
        basis = adresse("DatenserverEdit", Endpunkte::Datenserver, u("Datenserver"));
        alle = Datenpflege::hochzuladen(Ziehungsdatei(f->datenbankpfad()));
    } catch (const Fehler& fehler) {
        return Dialoge::fehler(f, f->windowTitle(), fehler.text());
    }
    if (!httpVorbereiten()) return;
    auto* lauf = new Hochladelauf(*m_http, basis, *alle, this);
    connect(lauf, &Hochladelauf::fortschritt, this, [this](int gesendet, int gesamt) {
        f->panel1(u("Senden %1 von %2").arg(gesendet + 1).arg(gesamt));
    });
    connect(lauf, &Hochladelauf::beendet, this,
            [this](int angenommen, int abgelehnt, bool gestoppt) {
                frei();
                f->panel1(u("%1 Ziehungen gesendet, %2 nicht angenommen%3")
                              .arg(angenommen)
                              .arg(abgelehnt)
                              .arg(gestoppt ? u(" (gestoppt)") : QString()));
            });
    belegt(lauf);
    lauf->starten();
}

void AktualisierungsSteuerung::BitBtn8Click() {
    if (laeuft()) return;
    const Ziehungsdatei datei(f->datenbankpfad());
    double gemerkt = f->enddatum();
    {
        TForm3 dialog(f);
        try {
            const auto alle =
                datei.existiert() ? datei.lesen() : std::make_shared<const std::vector<TZiehung>>();
            if (const auto i = Datenpflege::vorlage(*alle, f->enddatum())) {
                dialog.vorbelegen((*alle)[*i]);
                gemerkt = (*alle)[*i].Datum;
            } else {
                dialog.setDatum(f->enddatum()); // an empty database: the first drawing
            }
        } catch (const Fehler& fehler) {
            return Dialoge::fehler(f, f->windowTitle(), fehler.text());
        }
        if (dialog.exec() != QDialog::Accepted) return;
        try {
            const auto p = Datenpflege::eintragen(datei, Datenpflege::sortiert(dialog.ziehung()));
            if (p.entfernteMittwoche > 0)
                f->panel2(u("%1 Mittwochsziehungen vor dem 04.06.1986 wurden entfernt.")
                              .arg(p.entfernteMittwoche));
        } catch (const Fehler& fehler) {
            return Dialoge::fehler(f, f->windowTitle(), fehler.text());
        }
    }
    f->setEnddatum(gemerkt);
    f->navigation()->SpeedButton5Click();
}

void AktualisierungsSteuerung::BitBtn4Click() {
    if (laeuft() || !f->Aktuell.vorhanden) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Datenpflege::loeschen(Ziehungsdatei(f->datenbankpfad()), f->Aktuell.AktDatum);
    } catch (const Fehler& fehler) {
        QApplication::restoreOverrideCursor();
        return Dialoge::fehler(f, f->windowTitle(), fehler.text());
    }
    QApplication::restoreOverrideCursor();
    f->navigation()->SpeedButton5Click();
}

void AktualisierungsSteuerung::ZiehungenImportierenClick() {
    if (laeuft()) return;
    const auto pfad =
        Dialoge::dateiOeffnen(f, u("Ziehungen importieren"), f->programmordner().pfad(),
                              u("Ziehungen (*.csv *.txt *.dat);;Alle Dateien (*)"));
    if (!pfad) return;
    const Ziehungsdatei datei(f->datenbankpfad());
    try {
        const auto gelesen = Import::dateiLesen(*pfad);
        const auto e = Datenpflege::importieren(datei, gelesen.ziehungen, true);
        Dialoge::info(f, u("Ziehungen importieren"),
                      u("%1 Ziehungen gelesen (%2): %3 neu, %4 ersetzt, %5 unverändert.")
                          .arg(gelesen.ziehungen.size())
                          .arg(Import::formatname(gelesen.format))
                          .arg(e.hinzugefuegt)
                          .arg(e.ersetzt)
                          .arg(e.unveraendert));
    } catch (const Fehler& fehler) {
        return Dialoge::fehler(f, u("Ziehungen importieren"),
                               fehler.text() + u("\nDie Datenbank bleibt unverändert."));
    }
    f->navigation()->SpeedButton5Click();
}

void AktualisierungsSteuerung::ZiehungenExportierenClick() {
    const auto pfad = Dialoge::dateiSpeichern(
        f, u("Ziehungen exportieren"), f->programmordner().datei(QStringLiteral("ziehungen.csv")),
        u("CSV-Dateien (*.csv)"));
    if (!pfad) return;
    try {
        const Ziehungsdatei datei(f->datenbankpfad());
        Dateien::atomarSchreiben(*pfad, Datenpflege::exportieren(datei));
        f->panel1(u("%1 Ziehungen nach %2 geschrieben").arg(datei.lesen()->size()).arg(*pfad));
    } catch (const Fehler& fehler) {
        Dialoge::fehler(f, u("Ziehungen exportieren"), fehler.text());
    }
}
