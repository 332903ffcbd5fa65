#include "gui/programm/Sprachwahl.h"

#include "core/basis/Fehler.h"
#include "desktop/Dialoge.h"
#include "gui/programm/Anwendung.h"
#include "gui/programm/Barrierefreiheit.h"
#include "gui/programm/Sprachumschaltung.h"
#include "gui/shared/Fensterkontext.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

using namespace Sprachumschaltung;

namespace {
constexpr const char* Generation = "kugelwerkSprachgeneration";
}

Sprachwahl::Sprachwahl(Fensterkontext& kontext) : QObject(&kontext), fk(kontext) {
    setObjectName(QStringLiteral("Sprachwahl"));
    // Dialogs built while the program runs take the language when they are shown.
    qApp->installEventFilter(this);
    // The designed language is German, Qt's standard dialogs included.
    qtTexte(QStringLiteral("de"));
    // The names a screen reader announces follow the new texts.
    connect(this, &Sprachwahl::gewechselt, this, &Barrierefreiheit::auffrischen);
}

void Sprachwahl::menueBauen(QMenu* menue) {
    const int* folge = Sprachdateien::menuefolge();
    for (int i = 0; i < Sprachdateien::AnzahlSprachen; ++i) {
        const Sprachdateien::Sprache& s = *Sprachdateien::sprache(folge[i]);
        QAction* a = menue->addAction(QString::fromUtf8(s.text));
        a->setObjectName(QString::fromLatin1(s.menuename));
        a->setCheckable(true);
        a->setChecked(s.index == m_index);
        a->setData(s.index);
        connect(a, &QAction::triggered, this, [this, index = s.index] {
            emit gewaehlt(index);
            waehlen(index);
        });
        m_eintraege.append(a);
    }
}

void Sprachwahl::waehlen(int index) {
    const Sprachdateien::Sprache* s = Sprachdateien::sprache(index);
    if (!s) return;
    // Numbers composed after the switch follow the new language.
    const QLocale formatVorher = fk.zahlenformat();
    fk.setZahlenformat(QLocale(QString::fromLatin1(s->qtSprache)));
    try {
        laden(fk.programmordner().lieferdatei(QStringLiteral("land/bezeich.txt")),
              QString::fromLatin1(s->code));
    } catch (const Fehler& fehler) {
        // A file that cannot be read ends the switch: the language stays as it was.
        fk.setZahlenformat(formatVorher);
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), fehler.text());
        emit gewechselt();
        return;
    }
    m_index = index;
    // Each language is named in itself, in every language (a player looking for their own
    // finds it whatever the window speaks now); the key file keeps the designed names.
    for (QAction* a : m_eintraege)
        if (const auto* e = Sprachdateien::sprache(a->data().toInt()))
            a->setText(QString::fromUtf8(e->eigenname));
    Dialoge::setzeFrageknoepfe(QString::fromUtf8(s->ja), QString::fromUtf8(s->nein));
    qtTexte(QString::fromLatin1(s->qtSprache));
    for (QAction* a : m_eintraege)
        a->setChecked(a->data().toInt() == index);
}

void Sprachwahl::fensterAnwenden(QWidget* fenster) {
    if (!m_texte) return;
    anwenden(fenster, *m_texte);
    fenster->setProperty(Generation, m_generation);
}

void Sprachwahl::qtTexte(const QString& sprache) {
    // Qt's own strings are English; a missing translation package leaves them so.
    qtUebersetzungLaden(sprache);
}

void Sprachwahl::DateiLaden1Click(const QString& schluesseldatei, const QString& code) {
    try {
        laden(schluesseldatei, code);
    } catch (const Fehler& fehler) {
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), fehler.text());
        emit gewechselt();
    }
}

void Sprachwahl::laden(const QString& schluesseldatei, const QString& code) {
    auto texte = Sprachdateien::Texte::laden(schluesseldatei, code);
    if (!texte) return;
    ++m_generation;
    texte->setCursor(0);
    QWidget* haupt = fk.hauptfenster();
    for (QWidget* w : fensterVon(haupt)) {
        if (w != haupt) texte->setCursor(texte->erster(w->objectName()).value_or(texte->cursor()));
        anwendenAb(w, *texte);
        w->setProperty(Generation, m_generation);
    }
    m_texte = std::move(texte);

    const QString ordner = QFileInfo(schluesseldatei).absolutePath() + QLatin1Char('/');
    for (const Itemgruppen& it : itemgruppen()) {
        const QString datei = ordner + Sprachdateien::itemdatei(it.nr, code);
        if (!QFileInfo(datei).isFile()) continue;
        const QStringList zeilen = Sprachdateien::lesen(datei);
        for (const char* g : it.gruppen)
            if (QObject* gruppe = g ? fk.ctl<QObject>(QString::fromLatin1(g)) : nullptr)
                gruppe->setProperty("items", Sprachdateien::itemsAus(
                                                 gruppe->property("items").toStringList(), zeilen));
    }
    const QString meldungen = ordner + Sprachdateien::meldungsdatei(code);
    const QString qsVorher = fk.meldung(Meldung::QsPraefix);
    const QStringList vorher = fk.meldungen().zeilen();
    if (QFileInfo(meldungen).isFile())
        fk.meldungen().ersetzen(Sprachdateien::meldungenAus(Sprachdateien::lesen(meldungen)));
    // A message standing in the progress panel ("Tipps wurden neu berechnet") in the new
    // language.
    if (const QString p1 = fk.panel1Text(); !p1.isEmpty())
        if (const auto n = vorher.indexOf(p1); n >= 0) fk.panel1(fk.meldung(int(n)));
    // The cross sum of the drawing shown now, in the new language's word.
    if (auto* qs = fk.ctl<QLabel>(QStringLiteral("Label13"));
        qs && !qsVorher.isEmpty() && qs->text().startsWith(qsVorher))
        qs->setText(fk.meldung(Meldung::QsPraefix) + qs->text().mid(qsVorher.size()));
    // The hint line showed a control's hint in the former language.
    fk.panel2(QString());
    emit gewechselt();
}

bool Sprachwahl::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Show && o->isWidgetType()) {
        // The order a window was built in, before a player can show another page.
        auto* w = static_cast<QWidget*>(o);
        if (w->isWindow() && !qobject_cast<QMenu*>(w) && !w->objectName().isEmpty())
            bauordnungFesthalten(w);
    }
    if (e->type() == QEvent::Show && m_texte) {
        if (auto* d = qobject_cast<QDialog*>(o);
            d && !d->objectName().isEmpty() && d->property(Generation).toInt() != m_generation) {
            d->setProperty(Generation, m_generation);
            anwenden(d, *m_texte);
        }
    }
    return QObject::eventFilter(o, e);
}
