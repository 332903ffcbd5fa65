#include "gui/draws/AktualisierungsSteuerung.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"
#include "core/basis/Uhr.h"
#include "core/draws/Aktualisierung.h"
#include "core/draws/Csv.h"
#include "core/draws/Datenpflege.h"
#include "core/draws/Endpunkte.h"
#include "core/draws/Hochladen.h"
#include "core/draws/Import.h"
#include "core/draws/Seitenaufbau.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/quoten/Gewinnquoten.h"
#include "desktop/Dialoge.h"
#include "desktop/Erweiterung.h"
#include "gui/draws/Loeschrueckweg.h"
#include "gui/draws/TForm3.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Jobkoordinator.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/Ziehungsanzeige.h"
#include "platform/Http.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>

namespace {

const QString Loeschtitel = u("Ziehungsdaten löschen?");

} // namespace

AktualisierungsSteuerung::AktualisierungsSteuerung(Fensterkontext& kontext)
    : QObject(kontext.hauptfenster()), fk(kontext), s(kontext.seiten()) {
    setObjectName(QStringLiteral("AktualisierungsSteuerung"));
    auto knopf = [this](QAbstractButton* b, void (AktualisierungsSteuerung::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, handler);
    };
    // The menu entry "Aktualisieren" clicks BitBtn1.
    const SeiteDatenbank& db = s.datenbank;
    knopf(db.BitBtn1, &AktualisierungsSteuerung::DazerOderevaClick);
    knopf(s.lottotipp.SpeedButton10, &AktualisierungsSteuerung::DazerOderevaClick);
    knopf(db.BitBtn2, &AktualisierungsSteuerung::BitBtn2Click);
    knopf(db.Button7, &AktualisierungsSteuerung::Button7Click);
    knopf(db.BitBtn8, &AktualisierungsSteuerung::BitBtn8Click);
    knopf(db.BitBtn6, &AktualisierungsSteuerung::BitBtn4Click);
    knopf(db.BitBtn3, &AktualisierungsSteuerung::BitBtn3Click);
    knopf(db.ZiehungenImportieren, &AktualisierungsSteuerung::ZiehungenImportierenClick);
    knopf(db.ZiehungenExportieren, &AktualisierungsSteuerung::ZiehungenExportierenClick);

    auto* hauptfenster = qobject_cast<QMainWindow*>(kontext.hauptfenster());
    m_rueckweg = new Loeschrueckweg(
        kontext.hauptfenster(),
        {hauptfenster ? hauptfenster->statusBar() : nullptr, [this] { return fk.datenbankpfad(); },
         [this] { return fk.jobs().bereit(); },
         [this](double datum) {
             fk.setEnddatum(datum);
             fk.ziehungswahl().zumEnddatum();
         },
         [this](const QString& text) { fk.panel2(text); },
         [this](const QString& text) { Dialoge::fehler(fk.dialogeltern(), fk.titel(), text); }});
}

AktualisierungsSteuerung::~AktualisierungsSteuerung() {
    delete m_lauf; // before the client it uses
}

QString AktualisierungsSteuerung::adresse(const QLineEdit* feld, const char* vorgabe,
                                          const QString& wofuer) const {
    const QString text = feld->text().trimmed();
    return Endpunkte::basis(text.isEmpty() ? QString::fromLatin1(vorgabe) : text, wofuer);
}

bool AktualisierungsSteuerung::httpVorbereiten() {
    HttpEinstellungen e;
    e.proxyHost = s.internet.ProxyHostEdit->text().trimmed();
    if (!e.proxyHost.isEmpty()) {
        const QLineEdit* port = s.internet.ProxyPortEdit;
        bool ok = false;
        const int p = port->text().trimmed().toInt(&ok);
        if (!ok || p < 1 || p > 65535) {
            Dialoge::fehler(
                fk.dialogeltern(), fk.titel(),
                u("Der Proxy-Port \"%1\" ist keine Zahl von 1 bis 65535.").arg(port->text()));
            return false;
        }
        e.proxyPort = static_cast<quint16>(p);
    }
    m_http.reset(Erweiterung::http(e));
    if (!m_http) {
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), Erweiterung::fehler());
        return false;
    }
    return true;
}

bool AktualisierungsSteuerung::belegt(Job* lauf) {
    m_lauf = lauf;
    return fk.jobs().beginnen(lauf);
}

void AktualisierungsSteuerung::frei() {
    m_lauf = nullptr; // the coordinator deletes the job
}

void AktualisierungsSteuerung::SpeedButton8Click() {
    fk.jobs().stoppen();
}

void AktualisierungsSteuerung::DazerOderevaClick() {
    aktualisieren(false);
}

void AktualisierungsSteuerung::aktualisieren(bool neuaufbau) {
    if (!fk.jobs().bereit()) return;
    Aktualisierungslauf::Auftrag auftrag;
    try {
        auftrag.basis =
            adresse(s.internet.DatenserverEdit, Endpunkte::Datenserver, u("Datenserver"));
    } catch (const Fehler& fehler) {
        return Dialoge::fehler(fk.dialogeltern(), fk.titel(), fehler.text());
    }
    if (!httpVorbereiten()) return;
    auftrag.startdatum = fk.enddatum();
    auftrag.heute = Uhr::heuteTag();
    auftrag.modus =
        neuaufbau ? Aktualisierungslauf::Modus::Neuaufbau : Aktualisierungslauf::Modus::Ergaenzen;
    m_datumVorher = fk.enddatum();

    auto* lauf = new Aktualisierungslauf(*m_http, Ziehungsdatei(fk.datenbankpfad()), auftrag, this);
    connect(lauf, &Aktualisierungslauf::abrufstand, this,
            [this](const QString& text) { fk.panel1(fk.meldungen().abrufstand(text)); });
    connect(lauf, &Aktualisierungslauf::hinweis, &fk, &Fensterkontext::panel2);
    connect(lauf, &Aktualisierungslauf::ziehungEingelesen, this,
            [this](const TZiehung& z, const QString& spiel77, const QString& super6) {
                fk.ziehungsanzeige().eingelesen(z, spiel77, super6);
            });
    connect(lauf, &Aktualisierungslauf::antwortFehlerhaft, this,
            [this](const QString& grund, const QString& antwort) {
                Dialoge::fehler(fk.dialogeltern(), fk.titel(),
                                grund + QLatin1String("\n\n") + antwort);
            });
    connect(lauf, &Aktualisierungslauf::beendet, this,
            [this, lauf, neuaufbau](Ladeende ende, const QString& meldung) {
                aktualisierungBeendet(ende, meldung, neuaufbau && !lauf->ersetzt(), lauf->datum());
            });
    belegt(lauf);
}

void AktualisierungsSteuerung::aktualisierungBeendet(Ladeende ende, const QString& meldung,
                                                     bool behalten, double datum) {
    frei();
    fk.ziehungsanzeige().angleichen();
    if (!meldung.isEmpty()) fk.panel1(meldung);
    if (ende == Ladeende::Dateifehler) Dialoge::fehler(fk.dialogeltern(), fk.titel(), meldung);
    // After the update the picker lies past the newest drawing, so go to date shows
    // it; a rebuild that kept the old database goes back to where it started.
    fk.setEnddatum(behalten ? m_datumVorher : datum);
    fk.ziehungswahl().zumEnddatum();
}

void AktualisierungsSteuerung::BitBtn2Click() {
    if (!fk.jobs().bereit()) return;
    const QString frage = u("Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem ") +
                          Datum::text(fk.enddatum()) + u(" aus dem Internet neu aufbauen??");
    if (Dialoge::frage(fk.dialogeltern(), Loeschtitel, frage)) aktualisieren(true);
}

void AktualisierungsSteuerung::Button7Click() {
    if (!fk.jobs().bereit()) return;
    if (!Dialoge::frage(fk.dialogeltern(), Loeschtitel,
                        u("Wollen Sie wirklich alle Ziehungsdaten löschen und dies komplett aus "
                          "dem Internet neu aufbauen??") +
                            Seitenaufbau::ersetzt(Ziehungsdatei(fk.datenbankpfad()))))
        return;
    QString basis;
    try {
        basis =
            adresse(s.internet.ErgebnisseitenEdit, Endpunkte::Ergebnisseiten, u("Ergebnisseiten"));
    } catch (const Fehler& fehler) {
        return Dialoge::fehler(fk.dialogeltern(), fk.titel(), fehler.text());
    }
    if (!httpVorbereiten()) return;
    auto* lauf = new Seitenaufbau(*m_http, Ziehungsdatei(fk.datenbankpfad()), basis, this);
    connect(lauf, &Seitenaufbau::abrufstand, this,
            [this](const QString& text) { fk.panel1(fk.meldungen().abrufstand(text)); });
    connect(lauf, &Seitenaufbau::ziehungGelesen, this,
            [this](const TZiehung& z) { fk.ziehungsanzeige().gelesen(z); });
    connect(lauf, &Seitenaufbau::beendet, this, [this](Ladeende ende, const QString& meldung) {
        frei();
        if (!meldung.isEmpty()) fk.panel1(meldung);
        if (ende == Ladeende::Fehlgeschlagen || ende == Ladeende::Fehlerhaft ||
            ende == Ladeende::Dateifehler)
            Dialoge::fehler(fk.dialogeltern(), fk.titel(), meldung);
    });
    belegt(lauf);
}

void AktualisierungsSteuerung::BitBtn3Click() {
    if (!fk.jobs().bereit()) return;
    QString basis;
    Ziehungsliste alle;
    try {
        basis = adresse(s.internet.DatenserverEdit, Endpunkte::Datenserver, u("Datenserver"));
        alle = Datenpflege::hochzuladen(Ziehungsdatei(fk.datenbankpfad()));
    } catch (const Fehler& fehler) {
        return Dialoge::fehler(fk.dialogeltern(), fk.titel(), fehler.text());
    }
    if (!httpVorbereiten()) return;
    auto* lauf = new Hochladelauf(*m_http, basis, *alle, this);
    connect(lauf, &Hochladelauf::fortschritt, this, [this](int gesendet, int gesamt) {
        fk.panel1(u("Senden %1 von %2").arg(gesendet + 1).arg(gesamt));
    });
    connect(lauf, &Hochladelauf::beendet, this,
            [this](int angenommen, int abgelehnt, bool gestoppt) {
                frei();
                fk.panel1(u("%1 Ziehungen gesendet, %2 nicht angenommen%3")
                              .arg(angenommen)
                              .arg(abgelehnt)
                              .arg(gestoppt ? u(" (gestoppt)") : QString()));
            });
    belegt(lauf);
}

void AktualisierungsSteuerung::BitBtn8Click() {
    if (!fk.jobs().bereit()) return;
    const Ziehungsdatei datei(fk.datenbankpfad());
    double gemerkt = fk.enddatum();
    {
        TForm3 dialog(fk.dialogeltern());
        try {
            const auto alle =
                datei.existiert() ? datei.lesen() : std::make_shared<const std::vector<TZiehung>>();
            if (const auto i = Datenpflege::vorlage(*alle, fk.enddatum())) {
                dialog.vorbelegen((*alle)[*i]);
                gemerkt = (*alle)[*i].Datum;
            } else {
                dialog.setDatum(fk.enddatum()); // an empty database: the first drawing
            }
        } catch (const Fehler& fehler) {
            return Dialoge::fehler(fk.dialogeltern(), fk.titel(), fehler.text());
        }
        if (dialog.exec() != QDialog::Accepted) return;
        try {
            const auto p = Datenpflege::eintragen(datei, Datenpflege::sortiert(dialog.ziehung()));
            if (p.entfernteMittwoche > 0)
                fk.panel2(u("%1 Mittwochsziehungen vor dem 04.06.1986 wurden entfernt.")
                              .arg(p.entfernteMittwoche));
        } catch (const Fehler& fehler) {
            return Dialoge::fehler(fk.dialogeltern(), fk.titel(), fehler.text());
        }
    }
    fk.setEnddatum(gemerkt);
    fk.ziehungswahl().zumEnddatum();
}

void AktualisierungsSteuerung::BitBtn4Click() {
    if (!fk.jobs().bereit() || !fk.stand().aktuell().vorhanden) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Datenpflege::Loeschung weg;
    try {
        weg = Datenpflege::loeschenMitRueckweg(Ziehungsdatei(fk.datenbankpfad()),
                                               fk.stand().aktuell().AktDatum);
    } catch (const Fehler& fehler) {
        QApplication::restoreOverrideCursor();
        return Dialoge::fehler(fk.dialogeltern(), fk.titel(), fehler.text());
    }
    QApplication::restoreOverrideCursor();
    fk.ziehungswahl().zumEnddatum();
    m_rueckweg->anbieten(std::move(weg));
}

// A results export also brings what each drawing paid: into Gewinnquoten.csv beside the
// database. The text for the import's message (empty for the other forms).
static QString quotenUebernehmen(const QString& datenbank, const Import::Datei& datei) {
    if (datei.gelesen.format != Import::Format::Ergebnisexport) return {};
    try {
        return QLatin1Char('\n') + Gewinnquoten::nachImport(datenbank, datei.inhalt, true);
    } catch (const Fehler& fehler) {
        return QLatin1Char('\n') + fehler.text();
    }
}

void AktualisierungsSteuerung::ZiehungenImportierenClick() {
    if (!fk.jobs().bereit()) return;
    const auto pfad = Dialoge::dateiOeffnen(fk.dialogeltern(), u("Ziehungen importieren"),
                                            fk.programmordner().pfad(),
                                            u("Ziehungen (*.csv *.txt *.dat);;Alle Dateien (*)"));
    if (!pfad) return;
    const Ziehungsdatei datei(fk.datenbankpfad());
    try {
        // Read once: the quotas come from the bytes the drawings came from.
        const auto eingelesen = Import::dateiMitInhalt(*pfad);
        const auto& gelesen = eingelesen.gelesen;
        const auto e = Datenpflege::importieren(datei, gelesen.ziehungen, true);
        Dialoge::info(fk.dialogeltern(), u("Ziehungen importieren"),
                      u("%1 Ziehungen gelesen (%2): %3 neu, %4 ersetzt, %5 unverändert.")
                              .arg(gelesen.ziehungen.size())
                              .arg(Import::formatname(gelesen.format))
                              .arg(e.hinzugefuegt)
                              .arg(e.ersetzt)
                              .arg(e.unveraendert) +
                          quotenUebernehmen(fk.datenbankpfad(), eingelesen));
    } catch (const Fehler& fehler) {
        return Dialoge::fehler(fk.dialogeltern(), u("Ziehungen importieren"),
                               fehler.text() + u("\nDie Datenbank bleibt unverändert."));
    }
    fk.ziehungswahl().zumEnddatum();
}

void AktualisierungsSteuerung::ZiehungenExportierenClick() {
    const auto pfad = Dialoge::dateiSpeichern(
        fk.dialogeltern(), u("Ziehungen exportieren"),
        fk.programmordner().datei(QStringLiteral("ziehungen.csv")), u("CSV-Dateien (*.csv)"));
    if (!pfad) return;
    try {
        const Ziehungsdatei datei(fk.datenbankpfad());
        Dateien::atomarSchreiben(*pfad, Datenpflege::exportieren(datei));
        fk.panel1(u("%1 Ziehungen nach %2 geschrieben").arg(datei.lesen()->size()).arg(*pfad));
    } catch (const Fehler& fehler) {
        Dialoge::fehler(fk.dialogeltern(), u("Ziehungen exportieren"), fehler.text());
    }
}
