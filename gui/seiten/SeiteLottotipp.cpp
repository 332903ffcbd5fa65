// The page "Lottotipp": the current drawing on top, the tip sheet of fourteen rows,
// the commands that work on the tips, and the two banners at the foot.
//
// Names of the controls otherwise known only by their hint: SpeedButton14 saves the
// tips, SpeedButton15 loads them, SpeedButton16 sends them by e-mail, Button1 "Tipp"
// writes the text sheet; Panel1/Label1 and Panel2/Label2 are the banners;
// Label42/Label43 head the hits and cross-sum columns.
#include "core/model/Tippschein.h"
#include "gui/seiten/Adressen.h"
#include "gui/seiten/Seiten.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/widgets/MusterLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Steuerelemente;

namespace {

// A number field of the tip sheet: room for two digits whatever the font. Its text
// is not restricted here; the sheet's own validation empties what is no number.
class Zahlfeld : public QLineEdit {
public:
    explicit Zahlfeld(int nr) {
        setObjectName(QStringLiteral("Edit%1").arg(nr));
        setAlignment(Qt::AlignCenter);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Language files leave controls with a tag alone: the numbers are data.
        setProperty("tag", 1);
    }
    QSize sizeHint() const override {
        ensurePolished();
        QStyleOptionFrame opt;
        initStyleOption(&opt);
        const QMargins m = textMargins();
        const QSize inhalt(fontMetrics().horizontalAdvance(QStringLiteral("888")) + m.left() +
                               m.right(),
                           fontMetrics().height());
        return {style()->sizeFromContents(QStyle::CT_LineEdit, &opt, inhalt, this).width(),
                QLineEdit::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// The edit button of a row, no higher than the row's number fields.
class Zeilenknopf : public QToolButton {
public:
    Zeilenknopf(const QString& name, const QWidget* nachbar) : m_nachbar(nachbar) {
        setObjectName(name);
        setText(QStringLiteral("..."));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        return {QToolButton::sizeHint().width(), m_nachbar->sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    const QWidget* m_nachbar;
};

QWidget* tippschein(Tippfelder& t) {
    auto* g = gruppe(QStringLiteral("GroupBox1"), u("Tippschein"));
    // The sheet stays centred when the page is wider than it.
    auto* aussen = new QHBoxLayout(g);
    aussen->setContentsMargins(2, 2, 2, 4);
    auto* raster = new QGridLayout;
    raster->setContentsMargins(0, 0, 0, 0);
    aussen->addStretch(1);
    aussen->addLayout(raster);
    aussen->addStretch(1);
    // Narrow: with the value column and its unit the sheet must still fit the smallest
    // window in every language.
    raster->setHorizontalSpacing(1);
    raster->setVerticalSpacing(1);
    raster->addWidget(label(QStringLiteral("Label42"), u("Treffer")), 0, 7, Qt::AlignBottom);
    // The cross-sum header may reach over the buttons' column, which has none: a longer
    // translation ("Сумма") then does not widen the sheet.
    raster->addWidget(label(QStringLiteral("Label43"), u("QS")), 0, 8, 1, 2,
                      Qt::AlignBottom | Qt::AlignLeft);
    // Controls added after the language files were laid out carry a "tag": no record of
    // theirs shifts the records of the others; their texts come from the message table.
    QLabel* wertKopf = label(QStringLiteral("ErwartungKopf"), u("Wert"));
    wertKopf->setProperty("tag", 1);
    t.wertKopf = wertKopf;
    // It reaches back over the buttons' column too, right-aligned above its numbers.
    raster->addWidget(wertKopf, 0, 9, 1, 2, Qt::AlignBottom | Qt::AlignRight);

    const QString sperrHinweis = u("Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!");
    // Every cell is centred in its row, so the rows can spread when there is room.
    const Qt::Alignment mitte = Qt::AlignVCenter;
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        const auto& r = Tippschein::reihen[k - 1];
        QLabel* name =
            label(QStringLiteral("Label%1").arg(r.reihenLabel), u("%1. Tipp").arg(k), sperrHinweis);
        t.reihenLabel[k - 1] = name;
        name->setCursor(Qt::PointingHandCursor);
        raster->addWidget(name, k, 0, Qt::AlignLeft | mitte);
        Zahlfeld* erstes = nullptr;
        for (int s = 1; s <= Tippschein::Felder; ++s) {
            auto* feld = new Zahlfeld(Tippschein::feld(k, s));
            t.felder[k - 1][s - 1] = feld;
            if (!erstes) erstes = feld;
            raster->addWidget(feld, k, s, mitte);
        }
        t.trefferLabel[k - 1] =
            new MusterLabel(QStringLiteral("Label%1").arg(r.trefferLabel), u("6 + Z + S"));
        raster->addWidget(t.trefferLabel[k - 1], k, 7, mitte);
        t.quersummenLabel[k - 1] =
            new MusterLabel(QStringLiteral("Label%1").arg(r.quersummenLabel), u("888"));
        raster->addWidget(t.quersummenLabel[k - 1], k, 8, mitte);
        t.bearbeiten[k - 1] = new Zeilenknopf(QStringLiteral("Tipp%1Edit").arg(k), erstes);
        raster->addWidget(t.bearbeiten[k - 1], k, 9, mitte);
        t.wertLabel[k - 1] = new MusterLabel(QStringLiteral("Erwartung%1").arg(k), u("88\u202f%"));
        t.wertLabel[k - 1]->setProperty("tag", 1);
        raster->addWidget(t.wertLabel[k - 1], k, 10, mitte);
    }
    // A larger window spreads the rows like the boxes of a paper ticket.
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        raster->setRowStretch(k, 1);
    return g;
}

// The current drawing with its steps, the ticket number, the update and the weekday
// filter that every statistic and step applies.
QWidget* ziehungsleiste(SeiteLottotipp& s) {
    auto* p = new QFrame;
    p->setObjectName(QStringLiteral("Panel3"));
    p->setFrameShape(QFrame::StyledPanel);
    auto* spalten = new QVBoxLayout(p);
    spalten->setContentsMargins(4, 2, 4, 2);
    spalten->setSpacing(0);

    QToolButton* zurueck =
        speedButton(QStringLiteral("SpeedButton6"), {}, u("vorhergehende Ziehung anzeigen"));
    zurueck->setArrowType(Qt::LeftArrow);
    QToolButton* vor =
        speedButton(QStringLiteral("SpeedButton7"), {}, u("nächste Ziehung anzeigen"));
    vor->setArrowType(Qt::RightArrow);
    s.SpeedButton6 = zurueck;
    s.SpeedButton7 = vor;
    auto* ziehung = new MusterLabel(QStringLiteral("Label35"),
                                    u("Mi. 30.09.15    38  39  40  41  42  43 Z:44 S:9"));
    QFont fett;
    fett.setBold(true);
    ziehung->setFont(fett);
    auto* qs = new MusterLabel(QStringLiteral("Label13"), u("QS: 888"));
    QLabel* los = label(QStringLiteral("Losnummer"), u("Losnr."),
                        u("hier anklicken um die Scheinnummer einzugeben "));
    los->setCursor(Qt::PointingHandCursor);
    s.Label35 = ziehung;
    s.Label13 = qs;
    s.Losnummer = los;
    spalten->addLayout(zeile({zurueck, ziehung, vor, qs, nullptr, los}));

    const QString aktualisieren =
        u("Aktualisiert die Ziehungszahlen über den Server von Velmar-Software");
    QToolButton* update =
        speedButton(QStringLiteral("SpeedButton10"), {}, aktualisieren,
                    QApplication::style()->standardIcon(QStyle::SP_BrowserReload));
    QToolButton* stopp = speedButton(QStringLiteral("SpeedButton8"), {}, u("Stoppt das Einlesen"),
                                     QApplication::style()->standardIcon(QStyle::SP_BrowserStop));
    stopp->hide(); // shown only while a job runs
    s.SpeedButton10 = update;
    s.SpeedButton8 = stopp;
    s.CheckBox16 = optionsBox(16);
    s.CheckBox17 = optionsBox(17);
    spalten->addLayout(zeile({update, stopp, nullptr, s.CheckBox16, s.CheckBox17}));
    return p;
}

QWidget* befehle(SeiteLottotipp& s) {
    auto* g = gruppe(QStringLiteral("GroupBox2"), u("Tipps"));
    auto* l = new QVBoxLayout(g);
    l->setSpacing(4);
    auto breit = [](QWidget* w) {
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return w;
    };

    QPushButton* berechnen = startStoppKnopf(
        QStringLiteral("BitBtn4"), u("Tipps &berechnen"),
        u("Die eingestellt Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet"));
    breit(berechnen);
    s.BitBtn4 = berechnen;
    s.UpDown8 = upDown(8);
    l->addLayout(zeile({berechnen, s.UpDown8}));
    s.SpeedButton13 = speedButton(
        QStringLiteral("SpeedButton13"), u("Glückszahl setzen"),
        u("Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren"));
    l->addWidget(breit(s.SpeedButton13));
    l->addSpacing(6);
    s.SpeedButton12 = speedButton(
        QStringLiteral("SpeedButton12"), u("Schein drucken"),
        u("Wenn Sie schon einen Lottoschein haben können Sie Hier den Tipp direkt in den "
          "Schein drucken oder Online abgeben"));
    l->addWidget(breit(s.SpeedButton12));
    s.OnlineTipp = knopf(QStringLiteral("OnlineTipp"), u("Tipp &abgeben"),
                         u("Hier können Sie den Tipp Online abgeben"));
    l->addWidget(breit(s.OnlineTipp));

    QStyle* stil = QApplication::style();
    s.SpeedButton16 =
        speedButton(QStringLiteral("SpeedButton16"), {},
                    u("Schicken Sie hier Ihren Lottotipp per Email. Mit enthalten ein Link mit dem "
                      "Sie den Tipp "
                      "auch Online auswerten können"),
                    symbol(Symbol::Brief));
    s.SpeedButton14 = speedButton(QStringLiteral("SpeedButton14"), {}, u("Speichern des Tipps"),
                                  stil->standardIcon(QStyle::SP_DialogSaveButton));
    s.SpeedButton15 = speedButton(QStringLiteral("SpeedButton15"), {}, u("Tipp laden aus Datei"),
                                  stil->standardIcon(QStyle::SP_DialogOpenButton));
    s.SpeedButton11 = speedButton(QStringLiteral("SpeedButton11"), {}, u("Löschen aller Tipps"),
                                  stil->standardIcon(QStyle::SP_TrashIcon));
    l->addLayout(
        zeile({s.SpeedButton16, s.SpeedButton14, s.SpeedButton15, nullptr, s.SpeedButton11}));
    l->addSpacing(6);
    s.SpeedButton4 =
        speedButton(QStringLiteral("SpeedButton4"), u("Tipps in DB suchen"),
                    u("Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"));
    l->addWidget(breit(s.SpeedButton4));
    s.Button6 = knopf(QStringLiteral("Button6"), u("Tippverteilung"));
    l->addWidget(breit(s.Button6));
    s.Button1 = knopf(QStringLiteral("Button1"), u("Tipp"));
    l->addWidget(breit(s.Button1));
    l->addSpacing(6);
    // The jackpot the value of the coming drawing counts with (the rows' tooltips).
    const QString jackpotHinweis =
        u("Der angekündigte Jackpot der kommenden Ziehung in Euro; leer: aus den Gewinnquoten "
          "fortgeschrieben");
    l->addWidget(label(QStringLiteral("JackpotLabel"), u("Jackpot (€)"), jackpotHinweis));
    s.JackpotEdit = edit(QStringLiteral("JackpotEdit"), {}, jackpotHinweis);
    l->addWidget(breit(s.JackpotEdit));
    l->addStretch(1);
    return g;
}

// A banner: a letter-spaced text in a panel; text and panel both take the click.
QFrame* banner(const char* panelName, const char* labelName, const QString& text,
               const QString& hint) {
    QHBoxLayout* innen = nullptr;
    QFrame* p = panel(QString::fromLatin1(panelName), &innen);
    p->setToolTip(hint);
    p->setCursor(Qt::PointingHandCursor);
    QLabel* l = label(QString::fromLatin1(labelName), text, hint);
    QFont f;
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    l->setFont(f);
    QPalette farbe = l->palette();
    farbe.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(farbe);
    innen->addWidget(l);
    return p;
}

QString version() {
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral("0.1") : v;
}

} // namespace

SeiteLottotipp baueSeiteLottotipp() {
    SeiteLottotipp s;
    auto* inhalt = new QWidget;
    auto* l = new QVBoxLayout(inhalt);
    l->setContentsMargins(4, 4, 4, 4);
    l->setSpacing(4);
    l->addWidget(ziehungsleiste(s));

    auto* mitte = new QHBoxLayout;
    QWidget* schein = tippschein(s.tipps);
    QWidget* knoepfe = befehle(s);
    mitte->addWidget(schein, 1);
    mitte->addWidget(knoepfe);
    l->addLayout(mitte, 1);
    // Tab reaches the commands beside the sheet right after the drawing bar, not only
    // after the 14 rows of six fields each.
    QWidget* vorher = s.CheckBox17;
    for (QWidget* w : knoepfe->findChildren<QWidget*>()) {
        const bool bedienbar =
            qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w);
        if (!bedienbar || !(w->focusPolicy() & Qt::TabFocus)) continue;
        QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
    QWidget::setTabOrder(vorher, s.tipps.felder[0][0]);

    l->addLayout(zeile({
        banner("Panel1", "Label1", QString::fromLatin1(Adressen::Hersteller),
               u("Der Kugelwerk ist eine Programm von Velmar-Software")),
        nullptr,
        banner("Panel2", "Label2", u("Kugelwerk  6 aus 49  V %1").arg(version()),
               u("Neuste Update finden Sie immer auf der Internetseite")),
    }));
    s.seite = rollbar(inhalt, QStringLiteral("SeiteLottotipp"));
    return s;
}
