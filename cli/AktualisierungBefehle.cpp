// Commands that keep the drawings up to date without a window, e.g. from a timer:
// update (from the data server), rebuild-pages (from the results pages), upload.
#include "cli/Erweiterungsschnittstelle.h"
#include "cli/Fortschrittszeile.h"
#include "cli/Kontext.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Sprache.h"
#include "core/draws/Aktualisierung.h"
#include "core/draws/Datenpflege.h"
#include "core/draws/Datenserver.h"
#include "core/draws/Endpunkte.h"
#include "core/draws/Hochladen.h"
#include "core/draws/Navigation.h"
#include "core/draws/Seitenaufbau.h"
#include "platform/Http.h"

#include <QEventLoop>

namespace {

QString grund(Ladeende ende, const char* fertig) {
    switch (ende) {
    case Ladeende::Fertig:
        return QLatin1String(fertig);
    case Ladeende::Gestoppt:
        return QStringLiteral("stopped");
    case Ladeende::Fehlerhaft:
        return QStringLiteral("malformed");
    case Ladeende::Fehlgeschlagen:
    case Ladeende::Dateifehler:
        break;
    }
    return QStringLiteral("failed");
}

// Runs a job until it reports its end through its beendet signal.
template <class Lauf, class Ende> void abwarten(Lauf& lauf, Ende beendetSignal) {
    QEventLoop schleife;
    bool fertig = false;
    QObject::connect(&lauf, beendetSignal, &schleife, [&] {
        fertig = true;
        schleife.quit();
    });
    lauf.starten();
    if (!fertig) schleife.exec();
}

int ende(CliKontext& k, Ladeende e, const QString& meldung, const char* fertig) {
    k.aus << "end;" << grund(e, fertig) << '\n';
    k.aus.flush();
    if (e != Ladeende::Fertig && e != Ladeende::Gestoppt) throw Fehler(meldung);
    if (!meldung.isEmpty()) k.fehler << "kugelwerk-cli: " << meldung << '\n';
    return 0;
}

// The drawing days from the first one asked for up to today, for the progress line.
qint64 ziehungstage(double erster, double heute) {
    qint64 n = 0;
    for (double tag = erster; tag <= heute; tag = Datenserver::naechsterZiehungstag(tag))
        ++n;
    return n;
}

int aktualisieren(CliKontext& k) {
    if (!k.argumente.isEmpty()) throw Aufruffehler(ue("update erwartet keine Argumente"));
    const QString basis =
        Endpunkte::basis(k.wert(QStringLiteral("--server"), QLatin1String(Endpunkte::Datenserver)),
                         QStringLiteral("--server"));
    Aktualisierungslauf::Auftrag auftrag{basis, k.bis, k.heute,
                                         Aktualisierungslauf::Modus::Ergaenzen};
    const QString ab = k.wert(QStringLiteral("--rebuild-from"));
    if (!ab.isEmpty()) {
        auftrag.modus = Aktualisierungslauf::Modus::Neuaufbau;
        auftrag.startdatum = datumArgument(ab, QStringLiteral("--rebuild-from"));
    }
    Http http;
    Aktualisierungslauf lauf(http, k.datei(), auftrag);
    Fortschrittszeile fortschritt(k.aus);
    // Each day the job turns to is announced as "Loading"; the first one fixes the total.
    bool erster = true;
    QObject::connect(&lauf, &Aktualisierungslauf::abrufstand, [&](const QString& text) {
        if (text != QLatin1String("Loading")) return;
        if (erster)
            fortschritt.gesamtSetzen(ziehungstage(lauf.datum(), k.heute));
        else
            fortschritt.schritt();
        erster = false;
    });
    QObject::connect(&lauf, &Aktualisierungslauf::ziehungEingelesen, [&](const TZiehung& z) {
        fortschritt.zeile(QStringLiteral("drawing;") +
                          Navigation::ziehungszeile(z, Navigation::Zeilenform::Laden));
    });
    QObject::connect(&lauf, &Aktualisierungslauf::tagAusgelassen,
                     [&](double datum, int status, const QString& text) {
                         if (status == 500)
                             fortschritt.zeile(QStringLiteral("missing;") + Datum::text(datum));
                         else
                             fortschritt.zeile(QStringLiteral("skipped;%1;%2 %3")
                                                   .arg(Datum::text(datum))
                                                   .arg(status)
                                                   .arg(text));
                     });
    QObject::connect(&lauf, &Aktualisierungslauf::antwortFehlerhaft,
                     [&](const QString&, const QString& antwort) {
                         fortschritt.beenden();
                         k.fehler << "kugelwerk-cli: " << ue("die Antwort war:") << '\n'
                                  << antwort << '\n';
                     });
    Ladeende e = Ladeende::Fertig;
    QString meldung;
    QObject::connect(&lauf, &Aktualisierungslauf::beendet, [&](Ladeende ende, const QString& m) {
        e = ende;
        meldung = m;
    });
    abwarten(lauf, &Aktualisierungslauf::beendet);
    fortschritt.beenden();
    return ende(k, e, meldung, "today");
}

int seitenAufbauen(CliKontext& k) {
    if (!k.argumente.isEmpty()) throw Aufruffehler(ue("rebuild-pages erwartet keine Argumente"));
    const QString basis = Endpunkte::basis(
        k.wert(QStringLiteral("--pages"), QLatin1String(Endpunkte::Ergebnisseiten)),
        QStringLiteral("--pages"));
    Http http;
    Seitenaufbau lauf(http, k.datei(), basis);
    lauf.setzeHeute(k.heute);
    // How many pages there are is known only at the end: the count and the rate.
    Fortschrittszeile fortschritt(k.aus);
    QObject::connect(&lauf, &Seitenaufbau::ziehungGelesen, [&](const TZiehung& z) {
        fortschritt.schritt();
        fortschritt.zeile(QStringLiteral("drawing;") +
                          Navigation::ziehungszeile(z, Navigation::Zeilenform::Laden));
    });
    Ladeende e = Ladeende::Fertig;
    QString meldung;
    QObject::connect(&lauf, &Seitenaufbau::beendet, [&](Ladeende ende, const QString& m) {
        e = ende;
        meldung = m;
    });
    abwarten(lauf, &Seitenaufbau::beendet);
    fortschritt.beenden();
    return ende(k, e, meldung, "done");
}

int hochladen(CliKontext& k) {
    if (!k.argumente.isEmpty()) throw Aufruffehler(ue("upload erwartet keine Argumente"));
    const QString basis =
        Endpunkte::basis(k.wert(QStringLiteral("--server"), QLatin1String(Endpunkte::Datenserver)),
                         QStringLiteral("--server"));
    k.ziehungen(); // a missing file: the usual message
    const auto alle = Datenpflege::hochzuladen(k.datei(), k.heute);
    Http http;
    Hochladelauf lauf(http, basis, *alle);
    int angenommen = 0, abgelehnt = 0;
    QObject::connect(&lauf, &Hochladelauf::beendet, [&](int a, int b, bool) {
        angenommen = a;
        abgelehnt = b;
    });
    abwarten(lauf, &Hochladelauf::beendet);
    k.aus << "uploaded;" << angenommen << '\n' << "rejected;" << abgelehnt << '\n';
    k.aus.flush();
    if (abgelehnt > 0)
        throw Fehler(ue("%1 von %2 Ziehungen hat der Datenserver nicht angenommen")
                         .arg(abgelehnt)
                         .arg(alle->size()));
    return 0;
}

// The module carries these out; their calls and help stand in the tool.
const Modulbefehlsregistrierung modulbefehle[] = {
    {"update", aktualisieren},
    {"rebuild-pages", seitenAufbauen},
    {"upload", hochladen},
};

} // namespace
