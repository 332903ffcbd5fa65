// The page "Datenbank": the end date of the selection window and the drawing shown
// for it, the upkeep of the draw database, the statistics as buttons and the two
// historical analyses.
#include "core/basis/Uhr.h"
#include "gui/seiten/Seiten.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/widgets/MusterLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Steuerelemente;

namespace {

QWidget* ziehung() {
    QGroupBox* g = gruppe(QStringLiteral("GroupBox20"), u("Ziehung"));
    auto* l = new QHBoxLayout(g);
    l->addWidget(datumswahl(QStringLiteral("DateTimePicker1"), Uhr::heute()));
    l->addWidget(speedButton(QStringLiteral("SpeedButton5"), {},
                             u("Bewertung des Tipps für die Ziehung des gewählten Datums"),
                             QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton)));
    auto* zeile = new MusterLabel(QStringLiteral("Label29"),
                                  u("Mi. 30.09.15    38  39  40  41  42  43 Z:44 S:9"));
    QFont fett;
    fett.setBold(true);
    zeile->setFont(fett);
    l->addWidget(zeile, 1);
    return g;
}

QWidget* pflege() {
    QGroupBox* g = gruppe(QStringLiteral("GroupBox21"), u("Ziehungsdaten"));
    auto* l = new QGridLayout(g);
    l->addWidget(knopf(QStringLiteral("BitBtn1"), u("Datenbank &aktualisieren"),
                       u("Aktualisiert die Ziehungszahlen über den Server von Velmar-Software")),
                 0, 0);
    l->addWidget(knopf(QStringLiteral("BitBtn2"), u("Datenbank neu anlegen"),
                       u("Beim neu anlegen der Datenbank, wird mit dem Einlesen bei dem "
                         "Eingestellten Datum begonnen. "
                         "Ein Datum bis 1956 ist möglich.")),
                 1, 0);
    l->addWidget(knopf(QStringLiteral("Button7"), u("Datenbank komplett neu aufbauen")), 2, 0);
    l->addWidget(
        knopf(QStringLiteral("BitBtn8"), u("Eingeben"), u("manuelle eingaben der Ziehungsdaten.")),
        0, 1);
    l->addWidget(knopf(QStringLiteral("BitBtn6"), u("Löschen"),
                       u("Löschen der aktuell angezeigten Ziehung")),
                 1, 1);
    l->addWidget(knopf(QStringLiteral("BitBtn3"), u("Export nach Text")), 2, 1);
    // A CSV (ours or the lottery companies' results export) in and out.
    l->addWidget(knopf(QStringLiteral("ZiehungenImportieren"), u("Ziehungen importieren…"),
                       u("Ziehungen aus einer CSV-Datei oder dem Ergebnisexport einfügen")),
                 3, 0);
    l->addWidget(knopf(QStringLiteral("ZiehungenExportieren"), u("Ziehungen exportieren…"),
                       u("Alle Ziehungen als CSV-Datei speichern")),
                 3, 1);
    return g;
}

QWidget* statistiken() {
    QGroupBox* g = gruppe(QStringLiteral("GroupBox22"), u("Statistiken"));
    auto* l = new QGridLayout(g);
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } knoepfe[] = {
        {"Button2", "Paare suchen", "Erzeugen der Grafik für die Paarbildung der Zahlen"},
        {"Button3", "Dreier suchen",
         "Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen"},
        {"Button4", "Vierer suchen",
         "Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen"},
        {"Button5", "Ausstehende", "EErzeugt die Grafik für die Ausstehenden Zahlen"},
        {"Button8", "Superzahl ausstehende", ""},
        {"Button9", "Primzahlen pro Tipp", ""},
        {"Button10", "Ungerade pro Tipp", ""},
        {"Button11", "Gerade pro Tipp", ""},
    };
    // Two columns: the run statistics on the left, the others on the right.
    int i = 0;
    for (const auto& k : knoepfe) {
        l->addWidget(knopf(QString::fromLatin1(k.name), u(k.caption), u(k.hint)), i % 4, i / 4);
        ++i;
    }
    return g;
}

QWidget* analysen() {
    QGroupBox* g = gruppe(QStringLiteral("GroupBox23"), u("Historische Analyse"));
    auto* l = new QVBoxLayout(g);
    const QString hint = u("Berechnung und Erfolg beginnend mit dem oben gewählten Datum");
    l->addWidget(startStoppKnopf(
        QStringLiteral("BitBtn9"),
        u("Historische Analyse der Parameter beginnenden mit oben gewähltem Datum"), hint));
    l->addWidget(optionsBox(31));
    l->addWidget(startStoppKnopf(QStringLiteral("BitBtn19"),
                                 u("Historische Analyse beginnend mit dem oben gewähltem Datum"),
                                 hint));
    return g;
}

} // namespace

SeiteDatenbank baueSeiteDatenbank() {
    auto* inhalt = new QWidget;
    auto* l = new QVBoxLayout(inhalt);
    l->setContentsMargins(6, 6, 6, 6);
    l->addWidget(ziehung());
    l->addWidget(pflege());
    l->addWidget(statistiken());
    l->addWidget(analysen());
    l->addStretch(1);

    SeiteDatenbank s;
    s.seite = rollbar(inhalt, QStringLiteral("SeiteDatenbank"));
    auto knopf = [inhalt](const char* name) { return eigenes<QAbstractButton>(inhalt, name); };
    s.DateTimePicker1 = eigenes<QDateEdit>(inhalt, "DateTimePicker1");
    s.SpeedButton5 = knopf("SpeedButton5");
    s.Label29 = eigenes<QLabel>(inhalt, "Label29");
    s.BitBtn1 = knopf("BitBtn1");
    s.BitBtn2 = knopf("BitBtn2");
    s.Button7 = knopf("Button7");
    s.BitBtn8 = knopf("BitBtn8");
    s.BitBtn6 = knopf("BitBtn6");
    s.BitBtn3 = knopf("BitBtn3");
    s.ZiehungenImportieren = knopf("ZiehungenImportieren");
    s.ZiehungenExportieren = knopf("ZiehungenExportieren");
    s.Button2 = knopf("Button2");
    s.Button3 = knopf("Button3");
    s.Button4 = knopf("Button4");
    s.Button5 = knopf("Button5");
    s.Button8 = knopf("Button8");
    s.Button9 = knopf("Button9");
    s.Button10 = knopf("Button10");
    s.Button11 = knopf("Button11");
    s.BitBtn9 = knopf("BitBtn9");
    s.BitBtn19 = knopf("BitBtn19");
    return s;
}
