#include "gui/programm/Sprachumschaltung.h"

#include "core/basis/Fehler.h"
#include "desktop/Dialoge.h"
#include "gui/programm/Anwendung.h"
#include "gui/shared/Fensterkontext.h"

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
    const QSet<QObject*> jetzt(lebend.cbegin(), lebend.cend());
    // A control gone or moved to another window since is no longer this window's.
    liste->folge.removeIf(
        [&jetzt](const QPointer<QObject>& o) { return o.isNull() || !jetzt.contains(o.data()); });
    QSet<QObject*> bekannt;
    for (const QPointer<QObject>& o : std::as_const(liste->folge))
        bekannt.insert(o.data());
    for (QObject* o : std::as_const(lebend))
        if (o != liste && !bekannt.contains(o)) liste->folge.append(o);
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

void anwendenImFenster(QWidget* fenster, Sprachdateien::Texte& texte) {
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

constexpr Itemgruppen gruppenliste[] = {{1, {"RadioGroup1", nullptr}},
                                        {2, {"RadioGroup2", nullptr}},
                                        {3, {"RadioGroup3", "RadioGroup4"}}};
} // namespace

std::span<const Itemgruppen> itemgruppen() {
    return gruppenliste;
}

QList<std::pair<QString, QByteArray>> deutscheDateien(const Fensterkontext& f) {
    const QString de = QStringLiteral("de");
    QList<std::pair<QString, QByteArray>> dateien;
    dateien.append({Sprachdateien::meldungsdatei(de), textdatei(Meldungen::deutsch())});
    for (const Itemgruppen& it : gruppenliste)
        if (const QObject* g = f.ctl<QObject>(QString::fromLatin1(it.gruppen[0])))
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

void anwenden(QWidget* fenster, Sprachdateien::Texte& texte) {
    texte.setCursor(texte.erster(fenster->objectName()).value_or(0));
    anwendenImFenster(fenster, texte);
}

void anwendenAb(QWidget* fenster, Sprachdateien::Texte& texte) {
    anwendenImFenster(fenster, texte);
}

} // namespace Sprachumschaltung
