#include "gui/shared/Sprachumschaltung.h"

#include "app/TForm1.h"
#include "core/basis/Fehler.h"
#include "desktop/Dialoge.h"
#include "gui/draws/TForm3.h"
#include "gui/online/THKSForm.h"
#include "gui/shared/Anwendung.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>

namespace Sprachumschaltung {

namespace {

// The tab widget whose page w is, or nullptr.
QTabWidget* reiterVon(const QObject* o) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (!w || !qobject_cast<QStackedWidget*>(w->parentWidget())) return nullptr;
    return qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget());
}

bool istPanel(const QObject* o) {
    return o->metaObject() == &QFrame::staticMetaObject &&
           o->objectName().startsWith(QLatin1String("Panel"));
}

std::optional<Art> artVon(const QObject* o) {
    if (qobject_cast<const QMenu*>(o)) return Art::Menue;
    if (const auto* a = qobject_cast<const QAction*>(o)) {
        if (a->isSeparator()) return std::nullopt;
        return Art::Menue;
    }
    if (reiterVon(o)) return Art::Steuerelement;
    if (qobject_cast<const QLabel*>(o) || qobject_cast<const QAbstractButton*>(o) ||
        qobject_cast<const QGroupBox*>(o) || istPanel(o))
        return Art::Steuerelement;
    if (qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QLineEdit*>(o))
        return Art::Eingabe;
    return std::nullopt;
}

// Children that are parts of another control (the edit of an up-down, the calendar of a
// date picker, the buttons of a tab bar) belong to Qt, not to the window's design.
bool innenteil(const QObject* o) {
    return qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QCalendarWidget*>(o) ||
           qobject_cast<const QTabBar*>(o);
}

// The descendants of a window depth first in their live child order, without other
// windows below it and without the inner parts of composite controls.
void lebendeFolge(QObject* o, QList<QObject*>& folge) {
    for (QObject* kind : o->children()) {
        if (auto* w = qobject_cast<QWidget*>(kind); w && w->isWindow() && !qobject_cast<QMenu*>(w))
            continue; // a window of its own
        folge.append(kind);
        if (!innenteil(kind)) lebendeFolge(kind, folge);
    }
}

// Qt moves a widget to the end of its siblings when it is raised and to the front when
// it is lowered (a tab control does both whenever a page is shown), while the language
// files list the controls in the order the window built them. So each window keeps
// that order in a list of its own, taken when it is first visited or shown; controls
// added later follow in their live order.
class Bauliste : public QObject {
public:
    explicit Bauliste(QWidget* fenster) : QObject(fenster) {}
    QList<QPointer<QObject>> folge;
};

constexpr const char* BaulisteEigenschaft = "kugelwerkBauliste";

Bauliste* baulisteVon(QWidget* fenster) {
    auto* liste = dynamic_cast<Bauliste*>(fenster->property(BaulisteEigenschaft).value<QObject*>());
    if (!liste) {
        liste = new Bauliste(fenster);
        fenster->setProperty(BaulisteEigenschaft, QVariant::fromValue<QObject*>(liste));
    }
    QList<QObject*> lebend;
    lebendeFolge(fenster, lebend);
    QSet<QObject*> bekannt;
    for (const QPointer<QObject>& o : std::as_const(liste->folge))
        if (o) bekannt.insert(o.data());
    liste->folge.removeIf([](const QPointer<QObject>& o) { return o.isNull(); });
    for (QObject* o : std::as_const(lebend))
        if (o != liste && !bekannt.contains(o)) liste->folge.append(o);
    // A control moved to another window since belongs to that one now.
    QSet<QObject*> jetzt(lebend.cbegin(), lebend.cend());
    liste->folge.removeIf(
        [&jetzt](const QPointer<QObject>& o) { return !jetzt.contains(o.data()); });
    return liste;
}

void absteigen(QWidget* fenster, const std::function<void(const Element&)>& besucher) {
    const QString name = fenster->objectName();
    // A copy: a visitor may add controls, which join the list on the next visit.
    const QList<QPointer<QObject>> folge = baulisteVon(fenster)->folge;
    for (const QPointer<QObject>& kind : folge) {
        if (!kind) continue;
        const QString kindname = kind->objectName();
        const bool intern = kindname.startsWith(QLatin1String("qt_"));
        if (!intern && !kindname.isEmpty() && kind->property("tag").toInt() == 0)
            if (const auto art = artVon(kind)) besucher({kind, name, kindname, *art});
    }
}

QString zeile(QString text) {
    // A record is five lines: a line break inside a text would shift every later record.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

void captionSetzen(const Element& e, const QString& text) {
    QObject* o = e.objekt;
    if (e.art == Art::Eingabe) return;
    if (e.art == Art::Fenster) {
        static_cast<QWidget*>(o)->setWindowTitle(text);
    } else if (auto* m = qobject_cast<QMenu*>(o)) {
        m->setTitle(text);
    } else if (auto* a = qobject_cast<QAction*>(o)) {
        a->setText(text);
    } else if (QTabWidget* t = reiterVon(o)) {
        t->setTabText(t->indexOf(static_cast<QWidget*>(o)), text);
    } else if (auto* l = qobject_cast<QLabel*>(o)) {
        l->setText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        b->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
        g->setTitle(text);
    }
}

void hintSetzen(const Element& e, const QString& text) {
    if (auto* a = qobject_cast<QAction*>(e.objekt)) {
        a->setStatusTip(text);
    } else if (QTabWidget* t = reiterVon(e.objekt)) {
        t->setTabToolTip(t->indexOf(static_cast<QWidget*>(e.objekt)), text);
    } else if (auto* w = qobject_cast<QWidget*>(e.objekt)) {
        w->setToolTip(text);
    }
}

// Qt has no font character sets; the value is kept on the control so that what the
// file says is not lost.
constexpr const char* Zeichensatz = "zeichensatz";

void anwendenAb(QWidget* fenster, Sprachdateien::Texte& texte) {
    besuchen(fenster, [&](const Element& e) {
        const auto b = texte.suchen(e.fenster, e.name);
        if (!b) return;
        if (const auto c = texte.caption(*b)) captionSetzen(e, *c);
        if (const auto h = texte.hint(*b)) hintSetzen(e, *h);
        if (e.art == Art::Menue) return;
        try {
            if (const auto z = texte.zeichensatz(*b)) e.objekt->setProperty(Zeichensatz, *z);
        } catch (const Fehler&) {
            // A broken character-set line ends the work on this control; its texts stay.
        }
    });
}

} // namespace

void bauordnungFesthalten(QWidget* fenster) {
    baulisteVon(fenster);
}

void besuchen(QWidget* fenster, const std::function<void(const Element&)>& besucher) {
    const QString name = fenster->objectName();
    if (fenster->property("tag").toInt() == 0 && !name.isEmpty())
        besucher({fenster, name, name, Art::Fenster});
    absteigen(fenster, besucher);
}

QList<QWidget*> fensterVon(QWidget* hauptfenster) {
    QList<QWidget*> liste{hauptfenster};
    for (QDialog* d : hauptfenster->findChildren<QDialog*>())
        if (!d->objectName().isEmpty()) liste.append(d);
    return liste;
}

QString caption(const Element& e) {
    QObject* o = e.objekt;
    if (e.art == Art::Eingabe) return {};
    if (e.art == Art::Fenster) return static_cast<QWidget*>(o)->windowTitle();
    if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (QTabWidget* t = reiterVon(o)) return t->tabText(t->indexOf(static_cast<QWidget*>(o)));
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    return {};
}

QString hint(const Element& e) {
    if (auto* a = qobject_cast<QAction*>(e.objekt)) return a->statusTip();
    if (QTabWidget* t = reiterVon(e.objekt))
        return t->tabToolTip(t->indexOf(static_cast<QWidget*>(e.objekt)));
    if (auto* w = qobject_cast<QWidget*>(e.objekt)) return w->toolTip();
    return {};
}

namespace {
QByteArray textdatei(const QStringList& zeilen) {
    QString text;
    for (const QString& z : zeilen) {
        text += zeile(z);
        text += QLatin1String("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// The radio groups each item file fills.
struct Itemgruppen {
    int nr;
    const char* gruppen[2];
};
constexpr Itemgruppen itemgruppen[] = {{1, {"RadioGroup1", nullptr}},
                                       {2, {"RadioGroup2", nullptr}},
                                       {3, {"RadioGroup3", "RadioGroup4"}}};
} // namespace

QList<std::pair<QString, QByteArray>> deutscheDateien(TForm1* f) {
    const QString de = QStringLiteral("de");
    QList<std::pair<QString, QByteArray>> dateien;
    dateien.append({Sprachdateien::meldungsdatei(de), textdatei(Meldungen::deutsch())});
    for (const Itemgruppen& it : itemgruppen)
        if (const QObject* g = f->ctl<QObject>(QString::fromLatin1(it.gruppen[0])))
            dateien.append({Sprachdateien::itemdatei(it.nr, de),
                            textdatei(g->property("items").toStringList())});
    return dateien;
}

QByteArray schluesseldatei(const QList<QWidget*>& fenster) {
    QStringList zeilen;
    const auto neu = [&zeilen](const QString& z) { zeilen.append(z); };
    for (QWidget* w : fenster)
        besuchen(w, [&](const Element& e) {
            // A label without text and hint is filled at run time: a record would
            // only wipe what the program wrote there.
            if (qobject_cast<QLabel*>(e.objekt) && caption(e).isEmpty() && hint(e).isEmpty())
                return;
            neu(e.fenster);
            neu(e.name);
            neu(caption(e));
            neu(hint(e));
            const QVariant z = e.objekt->property(Zeichensatz);
            neu(QString::number(z.isValid() ? z.toInt() : 1));
        });
    return textdatei(zeilen);
}

const QList<Laufzeitfenster>& laufzeitfenster() {
    static const QList<Laufzeitfenster> liste = {
        {"Form3", [] { return static_cast<QWidget*>(new TForm3); }},
        {"HKSForm", [] { return static_cast<QWidget*>(new THKSForm(QString())); }},
    };
    return liste;
}

void anwenden(QWidget* fenster, Sprachdateien::Texte& texte) {
    texte.setCursor(texte.erster(fenster->objectName()).value_or(0));
    anwendenAb(fenster, texte);
}

} // namespace Sprachumschaltung

using namespace Sprachumschaltung;

namespace {
constexpr const char* Generation = "kugelwerkSprachgeneration";
}

Sprachwahl::Sprachwahl(TForm1* form) : QObject(form), f(form) {
    setObjectName(QStringLiteral("Sprachwahl"));
    // Dialogs built while the program runs take the language when they are shown.
    qApp->installEventFilter(this);
    // The designed language is German, Qt's standard dialogs included.
    qtTexte(QStringLiteral("de"));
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
        connect(a, &QAction::triggered, this, [this, index = s.index] { waehlen(index); });
        m_eintraege.append(a);
    }
}

void Sprachwahl::waehlen(int index) {
    const Sprachdateien::Sprache* s = Sprachdateien::sprache(index);
    if (!s) return;
    try {
        laden(f->programmordner().lieferdatei(QStringLiteral("land/bezeich.txt")),
              QString::fromLatin1(s->code));
    } catch (const Fehler& fehler) {
        // A file that cannot be read ends the switch: the language stays as it was.
        Dialoge::fehler(f, f->windowTitle(), fehler.text());
        emit gewechselt();
        return;
    }
    m_index = index;
    Dialoge::setzeFrageknoepfe(QString::fromUtf8(s->ja), QString::fromUtf8(s->nein));
    qtTexte(QString::fromLatin1(s->qtSprache));
    for (QAction* a : m_eintraege)
        a->setChecked(a->data().toInt() == index);
}

void Sprachwahl::qtTexte(const QString& sprache) {
    // Qt's own strings are English; a missing translation package leaves them so.
    qtUebersetzungLaden(sprache);
}

void Sprachwahl::DateiLaden1Click(const QString& schluesseldatei, const QString& code) {
    try {
        laden(schluesseldatei, code);
    } catch (const Fehler& fehler) {
        Dialoge::fehler(f, f->windowTitle(), fehler.text());
        emit gewechselt();
    }
}

void Sprachwahl::laden(const QString& schluesseldatei, const QString& code) {
    auto texte = Sprachdateien::Texte::laden(schluesseldatei, code);
    if (!texte) return;
    ++m_generation;
    texte->setCursor(0);
    for (QWidget* w : fensterVon(f)) {
        if (w != f) texte->setCursor(texte->erster(w->objectName()).value_or(texte->cursor()));
        anwendenAb(w, *texte);
        w->setProperty(Generation, m_generation);
    }
    m_texte = std::move(texte);

    const QString ordner = QFileInfo(schluesseldatei).absolutePath() + QLatin1Char('/');
    for (const Itemgruppen& it : itemgruppen) {
        const QString datei = ordner + Sprachdateien::itemdatei(it.nr, code);
        if (!QFileInfo(datei).isFile()) continue;
        const QStringList zeilen = Sprachdateien::lesen(datei);
        for (const char* g : it.gruppen)
            if (QObject* gruppe = g ? f->ctl<QObject>(QString::fromLatin1(g)) : nullptr)
                gruppe->setProperty("items", Sprachdateien::itemsAus(
                                                 gruppe->property("items").toStringList(), zeilen));
    }
    const QString meldungen = ordner + Sprachdateien::meldungsdatei(code);
    if (QFileInfo(meldungen).isFile())
        f->meldungen().ersetzen(Sprachdateien::meldungenAus(Sprachdateien::lesen(meldungen)));
    // The hint line showed a control's hint in the former language.
    f->panel2(QString());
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
