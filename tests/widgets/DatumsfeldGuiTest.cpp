// Date fields as a player types into them: a whole date, and the steps of a section.
#include "gui/seiten/Steuerelemente.h"
#include "gui/widgets/Datumsfeld.h"
#include "tests/Hilfen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

void taste(QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier,
           const QString& text = {}) {
    QKeyEvent druck(QEvent::KeyPress, key, mod, text);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, key, mod, text);
    QApplication::sendEvent(w, &los);
}

void tippen(QWidget* w, const QString& text) {
    for (const QChar c : text)
        taste(w, c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_0 + c.digitValue(),
              Qt::NoModifier, QString(c));
}

struct Feld {
    QWidget fenster;
    QDateEdit* d;
    Feld() : d(Steuerelemente::datumswahl(QStringLiteral("DateTimePicker1"), QDate(2026, 12, 24))) {
        d->setParent(&fenster);
        fenster.show();
        d->setFocus();
        QApplication::processEvents();
    }
    // Click into the field, select all, type, then the closing key.
    void alles(const QString& text, int ende = Qt::Key_Return) {
        taste(d, Qt::Key_A, Qt::ControlModifier);
        tippen(d, text);
        taste(d, ende);
    }
};

} // namespace

TEST(Datumsfeld, NimmtEinGetipptesDatum) {
    const struct {
        const char* getippt;
        QDate erwartet;
    } faelle[] = {
        {"01.05.2013", QDate(2013, 5, 1)},   {"1.5.2013", QDate(2013, 5, 1)},
        {"31.02.2013", QDate(2026, 12, 24)}, // no date: the one before stays
        {"01.01.1950", QDate(2026, 12, 24)}, // before the first drawing
        {"0105", QDate(2026, 12, 24)},
    };
    for (const auto& f : faelle) {
        Feld feld;
        feld.alles(QString::fromLatin1(f.getippt));
        EXPECT_EQ(feld.d->date(), f.erwartet) << f.getippt;
        EXPECT_EQ(feld.d->text(), f.erwartet.toString(QStringLiteral("dd.MM.yyyy"))) << f.getippt;
    }

    // Leaving the field takes the date as Enter does; Escape brings the old one back.
    Feld feld;
    taste(feld.d, Qt::Key_A, Qt::ControlModifier);
    tippen(feld.d, QStringLiteral("09.10.1955"));
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(feld.d, &weg);
    EXPECT_EQ(feld.d->date(), QDate(1955, 10, 9));
    feld.d->setFocus();
    feld.alles(QStringLiteral("01.05.2013"), Qt::Key_Escape);
    EXPECT_EQ(feld.d->date(), QDate(1955, 10, 9));
}

TEST(Datumsfeld, PfeiltastenSchaltenDenAbschnittUnterDemCursor) {
    Feld feld;
    feld.d->setCurrentSection(QDateTimeEdit::MonthSection);
    taste(feld.d, Qt::Key_Down);
    EXPECT_EQ(feld.d->date(), QDate(2026, 11, 24));
    feld.d->setCurrentSection(QDateTimeEdit::DaySection);
    taste(feld.d, Qt::Key_Up);
    EXPECT_EQ(feld.d->date(), QDate(2026, 11, 25));

    // After a typed date the arrows step again.
    feld.alles(QStringLiteral("01.05.2013"));
    feld.d->setCurrentSection(QDateTimeEdit::YearSection);
    taste(feld.d, Qt::Key_Up);
    EXPECT_EQ(feld.d->date(), QDate(2014, 5, 1));
}
