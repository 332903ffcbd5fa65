#include "gui/systeme/TSystemspiel.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Prozessoren.h"
#include "core/basis/Uhr.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/generator/Generator.h"
#include "core/printing/Kosten.h"
#include "core/quoten/Gewinnquoten.h"
#include "core/systeme/Kombinatorik.h"
#include "core/systeme/Radsuche.h"
#include "core/systeme/Radtabelle.h"
#include "core/systeme/Systemschein.h"
#include "core/tipfiles/Tippdatei.h"
#include "desktop/Dialoge.h"
#include "druckseite/Scheindruck.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/Tippscheinmodell.h"

#include <QButtonGroup>
#include <QDate>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>

using namespace Systeme;

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

// A control whose text the program writes: kept out of the language files.
template <class T> T* programmtext(T* w) {
    w->setProperty("tag", 1);
    return w;
}

QLabel* wertLabel(const char* name) {
    auto* l = programmtext(new QLabel);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QLabel* beschriftung(const char* name, const char* text) {
    auto* l = new QLabel(u(text));
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* knopf(const char* name, const char* text) {
    auto* b = new QPushButton(u(text));
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

struct Auftrag {
    std::vector<int> zahlen;
    bool rad = false;
    Garantie garantie;
    double sekunden = 10;
    Programmordner ordner;
    QString datenbank;
    std::shared_ptr<const Erwartungswert::Schaetzung> schaetzung;
    std::optional<int> superzahl;
};

TSystemspiel::Ergebnis rechnen(const Auftrag& a, const std::atomic_bool* abbrechen,
                               const std::function<void(const Suchstand&)>& fortschritt,
                               const Meldungen& meldungen) {
    TSystemspiel::Ergebnis e;
    e.rad = a.rad;
    if (!a.rad) {
        e.reihen = vollsystem(a.zahlen);
    } else {
        const int n = int(a.zahlen.size());
        e.bestBekannt = bestBekannt(n, a.garantie);
        e.schoenheim = schoenheim(n, a.garantie);
        auto gespeichert = gespeichertesRad(a.ordner, n, a.garantie);
        const int ziel = std::max(e.bestBekannt.value_or(0), e.schoenheim.value_or(0));
        Rad r;
        if (gespeichert && ziel > 0 && int(gespeichert->reihen.size()) <= ziel) {
            r = *gespeichert;
        } else {
            Suchauftrag s;
            s.n = n;
            s.garantie = a.garantie;
            s.sekunden = a.sekunden;
            s.threads = Prozessoren::anzahl();
            s.ziel = ziel;
            s.start = gespeichert;
            r = suchen(s, abbrechen, fortschritt);
            if (r.reihen.empty() && gespeichert) r = *gespeichert;
            try {
                radMerken(a.ordner, r);
            } catch (const Fehler&) {
                // The wheel is still shown; only the next start searches again.
            }
        }
        if (r.reihen.empty()) {
            e.fehler = meldungen.text(Meldung::KeinRad);
            return e;
        }
        e.beweis = beweisen(r);
        e.reihen = reihenAuf(r, a.zahlen);
    }
    // What the rows would have won since the quota data begins.
    try {
        const auto alle = Ziehungsdatei(a.datenbank).lesen();
        const auto quoten = Gewinnquoten::laden(Gewinnquoten::pfadZur(a.datenbank), a.ordner);
        const double ab = Datum::ausQDate(QDate(2018, 1, 1));
        std::vector<TZiehung> seit;
        for (const auto& z : *alle)
            if (z.Datum >= ab) seit.push_back(z);
        e.gewonnen = pruefen(e.reihen, a.superzahl, seit, quoten.ziehungen);
    } catch (const Fehler&) {
    }
    // The long-run value; thousands of rows would take too long to be waited for.
    if (a.schaetzung && e.reihen.size() <= 1000)
        e.wert = wert(e.reihen, a.schaetzung->bewerter(), a.superzahl);
    return e;
}

} // namespace

TSystemspiel::TSystemspiel(Fensterkontext& kontext) : QDialog(kontext.dialogeltern()), fk(kontext) {
    setObjectName(QStringLiteral("TSystemspiel"));
    setWindowTitle(u("Systemspiel"));

    auto* haupt = new QVBoxLayout(this);
    auto* art = new QGroupBox(u("Art des Systems"));
    art->setObjectName(QStringLiteral("GroupBoxArt"));
    auto* artLayout = new QGridLayout(art);
    RadioVollsystem = new QRadioButton(u("Vollsystem (7 bis 16 Zahlen)"));
    RadioVollsystem->setObjectName(QStringLiteral("RadioVollsystem"));
    RadioRad = new QRadioButton(u("Rad mit Garantie"));
    RadioRad->setObjectName(QStringLiteral("RadioRad"));
    RadioVollsystem->setChecked(true);
    GarantieT = new QSpinBox;
    GarantieT->setObjectName(QStringLiteral("GarantieT"));
    GarantieT->setRange(2, 6);
    GarantieT->setValue(3);
    GarantieP = new QSpinBox;
    GarantieP->setObjectName(QStringLiteral("GarantieP"));
    GarantieP->setRange(2, 6);
    GarantieP->setValue(6);
    Suchzeit = new QSpinBox;
    Suchzeit->setObjectName(QStringLiteral("Suchzeit"));
    Suchzeit->setRange(1, 600);
    Suchzeit->setValue(10);
    artLayout->addWidget(RadioVollsystem, 0, 0, 1, 6);
    artLayout->addWidget(RadioRad, 1, 0);
    artLayout->addWidget(GarantieT, 1, 1);
    artLayout->addWidget(beschriftung("LabelGarantie", "Richtige, wenn"), 1, 2);
    artLayout->addWidget(GarantieP, 1, 3);
    artLayout->addWidget(beschriftung("LabelGezogen", "gezogen"), 1, 4);
    artLayout->addWidget(beschriftung("LabelSuchzeit", "Suchzeit (Sekunden)"), 2, 0);
    artLayout->addWidget(Suchzeit, 2, 1);
    haupt->addWidget(art);

    auto* mitte = new QHBoxLayout;
    auto* feld = new QGridLayout;
    feld->setSpacing(2);
    for (int n = 1; n <= 49; ++n) {
        auto* b = programmtext(new QToolButton);
        b->setObjectName(QStringLiteral("Zahl%1").arg(n));
        b->setText(QString::number(n));
        b->setCheckable(true);
        b->setMinimumSize(30, 26);
        feld->addWidget(b, (n - 1) / 7, (n - 1) % 7);
        m_zahlen[std::size_t(n - 1)] = b;
    }
    mitte->addLayout(feld);
    auto* werte = new QFormLayout;
    WertReihen = wertLabel("WertReihen");
    WertKosten = wertLabel("WertKosten");
    WertGarantie = wertLabel("WertGarantie");
    WertBekannt = wertLabel("WertBekannt");
    WertErwartung = wertLabel("WertErwartung");
    WertGewonnen = wertLabel("WertGewonnen");
    werte->addRow(beschriftung("LabelReihen", "Reihen:"), WertReihen);
    werte->addRow(beschriftung("LabelKosten", "Kosten:"), WertKosten);
    werte->addRow(beschriftung("LabelBeweis", "Garantie:"), WertGarantie);
    werte->addRow(beschriftung("LabelBekannt", "Bestes bekanntes / Schönheim-Schranke:"),
                  WertBekannt);
    werte->addRow(beschriftung("LabelErwartung", "Erwartungswert:"), WertErwartung);
    werte->addRow(beschriftung("LabelGewonnen", "Gewonnen seit 2018 / Einsatz:"), WertGewonnen);
    mitte->addLayout(werte, 1);
    haupt->addLayout(mitte);

    auto* knoepfe = new QHBoxLayout;
    Leeren = knopf("Leeren", "Zahlen leeren");
    AusPool = knopf("AusPool", "Aus dem Zahlenpool");
    AusPool->setToolTip(u("Die Zahlen, die der Generator mit den Optionen auf \"Berechnung\" am "
                          "häufigsten zieht; so viele, wie gewählt sind (sonst zehn)"));
    Berechnen = knopf("Berechnen", "Berechnen");
    Abbrechen = knopf("Abbrechen", "Abbrechen");
    Abbrechen->setEnabled(false);
    Fortschritt = programmtext(new QProgressBar);
    Fortschritt->setObjectName(QStringLiteral("Fortschritt"));
    Fortschritt->setRange(0, 100);
    Fortschritt->setValue(0);
    knoepfe->addWidget(Leeren);
    knoepfe->addWidget(AusPool);
    knoepfe->addWidget(Berechnen);
    knoepfe->addWidget(Abbrechen);
    knoepfe->addWidget(Fortschritt, 1);
    haupt->addLayout(knoepfe);

    haupt->addWidget(beschriftung("LabelTabelle",
                                  "Gewinntabelle: Reihen je Gewinnklasse, wenn "
                                  "so viele gezogene Zahlen unter den gewählten sind"));
    Gewinntabelle = programmtext(new QTableWidget(0, 9));
    Gewinntabelle->setObjectName(QStringLiteral("Gewinntabelle"));
    QStringList klassen;
    for (int k = 1; k <= 9; ++k)
        klassen << QString::number(k);
    Gewinntabelle->setHorizontalHeaderLabels(klassen);
    Gewinntabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Gewinntabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Gewinntabelle->setMinimumHeight(150);
    haupt->addWidget(Gewinntabelle);
    Reihenliste = programmtext(new QPlainTextEdit);
    Reihenliste->setObjectName(QStringLiteral("Reihenliste"));
    Reihenliste->setReadOnly(true);
    Reihenliste->setMinimumHeight(100);
    haupt->addWidget(Reihenliste, 1);

    auto* unten = new QHBoxLayout;
    AufScheine = knopf("AufScheine", "Auf Tippscheine");
    AufScheine->setEnabled(false);
    AlsPdf = knopf("AlsPdf", "Scheine als PDF");
    AlsPdf->setEnabled(false);
    Schliessen = knopf("Schliessen", "Schließen");
    unten->addWidget(AufScheine);
    unten->addWidget(AlsPdf);
    unten->addStretch(1);
    unten->addWidget(Schliessen);
    haupt->addLayout(unten);

    connect(Berechnen, &QPushButton::clicked, this, &TSystemspiel::berechnen);
    connect(Abbrechen, &QPushButton::clicked, this, [this] {
        if (m_abbrechen) *m_abbrechen = true;
    });
    connect(Leeren, &QPushButton::clicked, this, [this] {
        for (auto* b : m_zahlen)
            b->setChecked(false);
    });
    connect(AufScheine, &QPushButton::clicked, this, &TSystemspiel::scheineSpeichern);
    connect(AusPool, &QPushButton::clicked, this, &TSystemspiel::ausDemPool);
    connect(AlsPdf, &QPushButton::clicked, this, &TSystemspiel::pdfDrucken);
    connect(Schliessen, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_waechter, &QFutureWatcher<Ergebnis>::finished, this, [this] {
        m_ergebnis = m_waechter.result();
        sperren(false);
        anzeigen();
    });
    connect(this, &TSystemspiel::suchstand, this, [this](int reihen, double anteil) {
        Fortschritt->setValue(int(anteil * 100));
        if (reihen > 0) WertReihen->setText(fk.meldung(Meldung::RadSucheLaeuft).arg(reihen));
    });
    resize(720, 640);
}

TSystemspiel::~TSystemspiel() {
    if (m_abbrechen) *m_abbrechen = true;
    m_waechter.waitForFinished();
}

std::vector<int> TSystemspiel::auswahl() const {
    std::vector<int> z;
    for (int n = 1; n <= 49; ++n)
        if (zahl(n)->isChecked()) z.push_back(n);
    return z;
}

bool TSystemspiel::rechnet() const {
    return m_waechter.isRunning();
}

void TSystemspiel::sperren(bool laeuft) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{Berechnen, Leeren, AusPool, RadioVollsystem, RadioRad,
                                         GarantieT, GarantieP, Suchzeit, AufScheine, AlsPdf})
        w->setEnabled(!laeuft);
    for (auto* b : m_zahlen)
        b->setEnabled(!laeuft);
    Abbrechen->setEnabled(laeuft);
    if (!laeuft) {
        AufScheine->setEnabled(!m_ergebnis.reihen.empty());
        AlsPdf->setEnabled(!m_ergebnis.reihen.empty());
    }
    Fortschritt->setValue(laeuft ? 0 : 100);
}

void TSystemspiel::berechnen() {
    if (rechnet()) return;
    Auftrag a;
    a.zahlen = auswahl();
    a.rad = RadioRad->isChecked();
    a.garantie = {std::min(GarantieT->value(), GarantieP->value()), GarantieP->value()};
    a.sekunden = Suchzeit->value();
    const int n = int(a.zahlen.size());
    if (!a.rad && (n < KleinstesVollsystem || n > GroesstesVollsystem)) {
        Dialoge::fehler(this, windowTitle(), fk.meldung(Meldung::VollsystemZahlen));
        return;
    }
    if (a.rad && !zulaessig(n, a.garantie)) {
        Dialoge::fehler(this, windowTitle(), fk.meldung(Meldung::RadZahlen));
        return;
    }
    a.ordner = fk.programmordner();
    a.datenbank = fk.datenbankpfad();
    a.schaetzung = fk.erwartung().holen(a.datenbank, a.ordner);
    a.superzahl = Erwartungswert::superzahlDerLosnummer(fk.stand().losnr());
    m_garantie = a.garantie;
    m_gerechnet = a.zahlen;
    m_ergebnis = {};
    m_abbrechen = std::make_shared<std::atomic_bool>(false);
    const auto abbrechen = m_abbrechen;
    const Meldungen meldungen = fk.meldungen();
    sperren(true);
    m_waechter.setFuture(QtConcurrent::run([this, a, abbrechen, meldungen] {
        return rechnen(
            a, abbrechen.get(), [this](const Suchstand& s) { emit suchstand(s.reihen, s.anteil); },
            meldungen);
    }));
}

void TSystemspiel::anzeigen() {
    const Ergebnis& e = m_ergebnis;
    Gewinntabelle->setRowCount(0);
    Reihenliste->clear();
    if (!e.fehler.isEmpty()) {
        WertReihen->clear();
        Dialoge::fehler(this, windowTitle(), e.fehler);
        return;
    }
    const auto anzahl = double(e.reihen.size());
    WertReihen->setText(QString::number(e.reihen.size()));
    WertKosten->setText(kostentext(anzahl * reihenpreis(Uhr::heuteTag())));
    const auto zahlText = [](std::optional<int> z) {
        return z ? QString::number(*z) : QStringLiteral("–");
    };
    if (e.rad) {
        WertGarantie->setText(QStringLiteral("%1 / %2 · ").arg(m_garantie.t).arg(m_garantie.p) +
                              fk.meldung(Meldung::RadBewiesen).arg(e.beweis.geprueft));
        WertBekannt->setText(zahlText(e.bestBekannt) + QStringLiteral(" / ") +
                             zahlText(e.schoenheim));
    } else {
        WertGarantie->setText(QStringLiteral("6 / 6"));
        WertBekannt->setText(QStringLiteral("–"));
    }
    WertErwartung->setText(e.wert ? QStringLiteral("%1 € (%2 %)")
                                        .arg(Erwartungswert::euroText(e.wert->euro),
                                             Erwartungswert::prozentText(e.wert->prozent))
                                  : QStringLiteral("–"));
    if (e.gewonnen) {
        QString t = QStringLiteral("%1 € / %2 €")
                        .arg(Erwartungswert::euroText(e.gewonnen->summe()),
                             Erwartungswert::euroText(e.gewonnen->einsatz));
        if (e.gewonnen->geschaetzt > 0)
            t += QStringLiteral("\n") + fk.meldung(Meldung::DavonGeschaetzt)
                                            .arg(Erwartungswert::euroText(e.gewonnen->geschaetzt));
        WertGewonnen->setText(t);
    } else {
        WertGewonnen->setText(QStringLiteral("–"));
    }
    if (!e.rad) {
        const int n = int(m_gerechnet.size());
        QStringList zeilen;
        for (int h = 0; h <= std::min(6, n); ++h)
            for (const bool sz : {false, true}) {
                const auto t = gewinntabelle(n, h, sz);
                const int r = Gewinntabelle->rowCount();
                Gewinntabelle->insertRow(r);
                zeilen << QString::number(h) + (sz ? QStringLiteral(" + S") : QString());
                for (int k = 1; k <= 9; ++k)
                    Gewinntabelle->setItem(
                        r, k - 1,
                        new QTableWidgetItem(t[std::size_t(k)] ? QString::number(t[std::size_t(k)])
                                                               : QString()));
            }
        Gewinntabelle->setVerticalHeaderLabels(zeilen);
    }
    QStringList text;
    for (const auto& r : e.reihen) {
        QStringList z;
        for (const int n : r)
            z << QString::number(n);
        text << z.join(QStringLiteral(", "));
    }
    Reihenliste->setPlainText(text.join(QLatin1Char('\n')));
}

void TSystemspiel::ausDemPool() {
    const auto ziehungen = fk.ziehungenLesen();
    if (!ziehungen) return;
    Generatoreingabe e;
    e.ziehungen = *ziehungen;
    e.fenster = fk.fenster();
    e.optionen = fk.optionen();
    e.schein = fk.tippschein().schein();
    e.meldungen = fk.meldungen();
    const Zahlenpool pool = Generator::nurPool(e);
    // The numbers the pool holds most often, as many as are chosen now.
    std::array<int, 50> gewicht{};
    for (const auto z : pool.eintraege())
        if (z >= 1 && z <= 49) ++gewicht[z];
    std::vector<int> zahlen;
    for (int n = 1; n <= 49; ++n)
        if (gewicht[std::size_t(n)] > 0) zahlen.push_back(n);
    std::stable_sort(zahlen.begin(), zahlen.end(), [&](int a, int b) {
        return gewicht[std::size_t(a)] > gewicht[std::size_t(b)];
    });
    const std::size_t gewaehlt = auswahl().size();
    zahlen.resize(std::min(zahlen.size(), gewaehlt >= 7 ? gewaehlt : std::size_t(10)));
    for (int n = 1; n <= 49; ++n)
        zahl(n)->setChecked(std::find(zahlen.begin(), zahlen.end(), n) != zahlen.end());
}

void TSystemspiel::pdfDrucken() {
    if (m_ergebnis.reihen.empty()) return;
    const auto pfad = Dialoge::dateiSpeichern(
        this, windowTitle(), fk.programmordner().datei(QStringLiteral("System.pdf")),
        Dialoge::filter("PDF|*.pdf"));
    if (!pfad) return;
    // The stored print values of the print dialog; the designed ones before it was built.
    const Druckwerte d = fk.druckabgabe().aktuelleDruckwerte().value_or(Druckwerte{});
    const auto s = scheinseiten(aufScheine(m_ergebnis.reihen), d, fk.optionen().an(32),
                                Uhr::heuteTag(), 0.50, 1.00);
    try {
        Scheindruck::pdfSchreiben(Dialoge::mitEndung(*pfad, "pdf"), s.seiten, d.schrift, {},
                                  QImage());
    } catch (const Fehler& f) {
        Dialoge::fehler(this, windowTitle(), f.text());
    }
}

void TSystemspiel::scheineSpeichern() {
    if (m_ergebnis.reihen.empty()) return;
    const QString ordner = fk.programmordner().datei(QString::fromLatin1(Tippdatei::Ordner));
    QDir().mkpath(ordner);
    Systemwahl w{m_ergebnis.rad, m_gerechnet, m_garantie};
    const QString stamm =
        QStringLiteral("System-") +
        (w.rad
             ? QStringLiteral("%1-%2if%3").arg(w.zahlen.size()).arg(w.garantie.t).arg(w.garantie.p)
             : QStringLiteral("%1").arg(w.zahlen.size(), 3, 10, QLatin1Char('0')));
    try {
        const auto pfade = Systeme::scheineSpeichern(ordner, stamm, aufScheine(m_ergebnis.reihen),
                                                     fk.stand().losnr());
        Dateien::atomarSchreiben(QDir(ordner).filePath(stamm + QStringLiteral(".ksy")),
                                 systemdateiInhalt(w));
        Dialoge::info(this, windowTitle(),
                      fk.meldung(Meldung::ScheineGespeichert).arg(pfade.size()).arg(ordner));
    } catch (const Fehler& f) {
        Dialoge::fehler(this, windowTitle(), f.text());
    }
}
