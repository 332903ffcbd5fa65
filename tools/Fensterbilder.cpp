// kugelwerk-bilder: photographs every page and dialog of the program offscreen, in a
// chosen language, at the smallest window size. The manual's pictures come from here,
// and "--check" lists every text that does not fit its control, so a translation that
// is too long shows up without looking at every picture by hand.
//
//   kugelwerk-bilder --folder DIR --out DIR [--language 0..8] [--check] [--tips FILE.ktp]
#include "app/TForm1.h"
#include "gui/draws/TForm3.h"
#include "gui/generator/TForm6.h"
#include "gui/generator/TippscheinSteuerung.h"
#include "gui/online/OnlineSteuerung.h"
#include "gui/online/THKSForm.h"
#include "gui/online/TMailerForm.h"
#include "gui/printing/DruckSteuerung.h"
#include "gui/printing/TForm5.h"
#include "gui/printing/TForm8.h"
#include "gui/programm/Sprachwahl.h"
#include "gui/systeme/SystemSteuerung.h"
#include "gui/systeme/TSystemspiel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

namespace {

// Texts wider than the room their control got on screen.
QStringList abgeschnitten(QWidget* fenster) {
    QStringList liste;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || w->visibleRegion().isEmpty()) continue;
        // Inside a scroll area the page may be taller than the window: that is scrolling,
        // not clipping. Only widths count.
        int noetig = 0;
        int da = w->width();
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && !l->text().isEmpty()) {
            text = l->text();
            noetig = l->fontMetrics().horizontalAdvance(text);
            da = l->contentsRect().width();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            text = b->text();
            noetig = b->minimumSizeHint().width();
        } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
            // Tabs that do not fit side by side get scroll arrows: a tab is hidden.
            text = QStringLiteral("tabs");
            noetig = t->tabBar()->sizeHint().width();
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            text = g->title();
            noetig = g->fontMetrics().horizontalAdvance(text) + 16;
        } else if (auto* r = qobject_cast<QScrollArea*>(w); r && r->widget()) {
            // A page wider than its window gets a horizontal scroll bar: part of it is
            // out of sight however the texts fit.
            text = QStringLiteral("horizontal scroll bar");
            da = r->viewport()->width();
            noetig = r->horizontalScrollBar()->isVisible() ? r->widget()->width() : 0;
        }
        if (noetig > da + 1)
            liste << QStringLiteral("%1 (%2): %3 > %4 px: %5")
                         .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                         .arg(noetig)
                         .arg(da)
                         .arg(text);
    }
    return liste;
}

void warten() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    const auto wert = [&](const char* name) {
        const auto i = a.indexOf(QString::fromLatin1(name));
        return i >= 0 && i + 1 < a.size() ? a.at(i + 1) : QString();
    };
    const QString ausgabe = wert("--out");
    const bool pruefen = a.contains(QStringLiteral("--check"));
    if (ausgabe.isEmpty() && !pruefen) {
        std::fprintf(stderr,
                     "kugelwerk-bilder --folder DIR --out DIR [--language 0..8] [--check]\n");
        return 2;
    }
    if (!ausgabe.isEmpty()) QDir().mkpath(ausgabe);
    const int sprache = wert("--language").isEmpty() ? 0 : wert("--language").toInt();
    const QString code = QString::fromLatin1(
        Sprachdateien::sprache(sprache) ? Sprachdateien::sprache(sprache)->code : "de");

    TForm1 f(Programmordner::bestimmen(QApplication::applicationDirPath(), wert("--folder")));
    f.resize(TForm1::MinBreite, TForm1::MinHoehe);
    f.show();
    warten();
    f.sprachwahl()->waehlen(sprache);
    // Start-up drew the number chart in German: drawn again, its title is in the language.
    if (auto* diagramm = f.findChild<QAbstractButton*>(QStringLiteral("SpeedButton200")))
        diagramm->click();
    if (const QString tipps = wert("--tips"); !tipps.isEmpty())
        if (auto* t = f.findChild<TippscheinSteuerung*>()) t->Textladen(tipps);
    warten();

    int fehler = 0;
    const auto foto = [&](QWidget* w, const QString& name) {
        warten();
        if (!ausgabe.isEmpty())
            w->grab().save(QStringLiteral("%1/%2-%3.png").arg(ausgabe, code, name));
        if (pruefen)
            for (const QString& z : abgeschnitten(w)) {
                std::printf("%s %s: %s\n", qPrintable(code), qPrintable(name), qPrintable(z));
                ++fehler;
            }
    };

    auto* seiten = f.ctl<QTabWidget>(QStringLiteral("PageControl1"));
    for (int i = 0; i < seiten->count(); ++i) {
        seiten->setCurrentIndex(i);
        const QString seite = seiten->widget(i)->objectName();
        // The page "Berechnung" has tabs of its own: one picture each.
        if (auto* innen = seiten->widget(i)->findChild<QTabWidget*>()) {
            for (int j = 0; j < innen->count(); ++j) {
                innen->setCurrentIndex(j);
                foto(&f, seite + QLatin1Char('-') + innen->widget(j)->objectName());
            }
            innen->setCurrentIndex(0);
        } else {
            foto(&f, seite);
        }
    }
    seiten->setCurrentIndex(0);

    if (auto* t = f.findChild<TippscheinSteuerung*>()) {
        TForm6* d = t->zahlenwahl();
        d->show();
        foto(d, QStringLiteral("Form6"));
        d->hide();
    }
    {
        TForm3 d(&f);
        d.show();
        foto(&d, QStringLiteral("Form3"));
    }
    // The dialogs at the smallest size their layout allows.
    const auto klein = [&](QWidget* d, const QString& name) {
        d->show();
        warten();
        d->resize(d->minimumSizeHint().expandedTo(d->minimumSize()));
        foto(d, name);
        d->hide();
    };
    if (auto* druck = f.findChild<DruckSteuerung*>()) {
        TForm5* d = druck->form5();
        klein(d, QStringLiteral("Form5"));
        // The online submission shows the same dialog in its reduced form.
        d->Abgabemodus();
        klein(d, QStringLiteral("Form5-Abgabe"));
        d->Druckmodus();
        klein(druck->form8(), QStringLiteral("Form8"));
    }
    if (auto* online = f.findChild<OnlineSteuerung*>(); online && online->mailfenster())
        klein(online->mailfenster(), QStringLiteral("MailerForm"));
    {
        THKSForm d(f.programmordner().datei(QString::fromLatin1(Klickskript::Ordner)), &f);
        klein(&d, QStringLiteral("HKSForm"));
    }
    if (auto* s = f.findChild<SystemSteuerung*>())
        klein(s->dialog(), QStringLiteral("Systemspiel"));
    return pruefen && fehler ? 1 : 0;
}
