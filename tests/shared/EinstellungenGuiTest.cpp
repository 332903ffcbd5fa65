// The window's start-up and shut-down with the settings store: a restart keeps every
// value of the write list, the group rule on a crafted store, values set with
// kugelwerk-cli, a broken store and a store that cannot be written.
#include "app/TForm1.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/shared/Einstellungsabgleich.h"
#include "gui/widgets/RadioGroup.h"
#include "platform/Einstellungsdatei.h"
#include "tests/Hilfen.h"
#include "tests/Testfenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// A configuration folder of the test's own for $XDG_CONFIG_HOME, and a program folder
// with a small database.
struct Umgebung {
    QTemporaryDir xdg, ordner;
    QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
    QString store = xdg.filePath(q("kugelwerk/kugelwerk.reg"));

    Umgebung() {
        qputenv("XDG_CONFIG_HOME", xdg.path().toUtf8());
        Hilfe::datenbankSchreiben(
            ordner.filePath(q("Zahlen08.dat")),
            {Hilfe::ziehung("04.05.2013", {3, 15, 21, 26, 33, 45}, 0, 7, "1234567", "654321")});
    }
    ~Umgebung() { qputenv("XDG_CONFIG_HOME", vorher); }

    Hilfe::Testfenster starten() const { return Hilfe::Testfenster({.ordner = ordner.path()}); }
    static void schliessen(TForm1& f) {
        // As the player does: "Datei -> Schließen".
        f.findChild<QAction*>(q("Schliessen1"))->trigger();
        QApplication::processEvents();
    }
    QByteArray inhalt() const {
        QFile f(store);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void schreiben(const QByteArray& text) const {
        QDir().mkpath(QFileInfo(store).absolutePath());
        QFile f(store);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    Einstellungsstand gespeichert() const {
        Einstellungsdatei d(store);
        return Einstellungsschema::laden(Einstellungsschluessel(d, Einstellungen::Ridar),
                                         Datum::ausQDate(QDate::currentDate()));
    }
};

template <class T> T* ctl(const TForm1& f, const QString& name) {
    T* c = f.ctl<T>(name);
    EXPECT_TRUE(c) << name.toStdString();
    return c;
}

} // namespace

TEST(EinstellungenFenster, EinNeustartBehaeltJedenWertDerSchreibliste) {
    Umgebung u;
    Einstellungsstand erwartet;
    {
        auto f = u.starten();
        EXPECT_EQ(u.gespeichert(), Einstellungsschema::vorgaben()) << "nothing stored yet";
        auto& o = erwartet.optionen;
        for (const auto& c : checkBoxTabelle()) {
            const bool an = c.nr == 16 || !c.vorgabe;
            ctl<QCheckBox>(*f, q("CheckBox%1").arg(c.nr))->setChecked(an);
            o.setzen(q("CheckBox%1").arg(c.nr), an);
        }
        for (const auto& d : upDownTabelle()) {
            const int wert = d.vorgabe == d.max ? d.min : d.vorgabe + 1;
            ctl<QSpinBox>(*f, q("UpDown%1").arg(d.nr))->setValue(wert);
            o.setzen(q("UpDown%1").arg(d.nr), wert);
        }
        ctl<RadioGroup>(*f, q("RadioGroup1"))->setItemIndex(2);
        ctl<RadioGroup>(*f, q("RadioGroup2"))->setItemIndex(1);
        o.setzen(q("RadioGroup1"), 2);
        o.setzen(q("RadioGroup2"), 1);
        for (int k = 1; k <= Tippschein::Reihen; ++k)
            for (int s = 1; s <= Tippschein::Felder; ++s) {
                // Ascending, as the start-up's tip check sorts every row.
                const QString zahl = QString::number(k + 7 * (s - 1));
                ctl<QLineEdit>(*f, q("Edit%1").arg(Tippschein::feld(k, s)))->setText(zahl);
                erwartet.schein.setzeText(k, s, zahl);
            }
        f->stand().setzeLosnr(q("0815471"));
        erwartet.Losnr = q("0815471");
        f->stand().setzeSpiele(true, false, true);
        erwartet.Spiel77Ja = erwartet.GlueckJa = 1;
        f->resize(760, 640);
        QApplication::processEvents();
        erwartet.breite = f->width();
        erwartet.hoehe = f->height();
        f->findChild<QAction*>(q("Tschechisch1"))->trigger();
        erwartet.Sprache = 7;
        ctl<QLineEdit>(*f, q("Edit81"))->setText(q("0,25"));
        ctl<QLineEdit>(*f, q("Edit82"))->setText(q("0,35"));
        erwartet.Edit81 = q("0,25");
        erwartet.Edit82 = q("0,35");
        ctl<QLineEdit>(*f, q("ProxyHostEdit"))->setText(q("proxy.example"));
        ctl<QLineEdit>(*f, q("ProxyPortEdit"))->setText(q("3128"));
        erwartet.ProxyHostEdit = q("proxy.example");
        erwartet.ProxyPortEdit = q("3128");
        ctl<QLineEdit>(*f, q("DatenserverEdit"))->setText(q("http://daten.example:8049"));
        for (const QString& name : Einstellungsschema::adressfelder())
            erwartet.adressen.insert(name, ctl<QLineEdit>(*f, name)->text());
        ctl<QDateEdit>(*f, q("DateTimePicker2"))->setDate(QDate(2013, 5, 4));
        erwartet.DateTimePicker2 = Datum::ausQDate(QDate(2013, 5, 4));
        auto& d = f->einstellungen().druck();
        d.NeuerSchein = 4;
        d.TippTop = 20;
        d.TippLeft = 60;
        for (int i = 0; i < Druckeinstellungen::Positionsfelder; ++i)
            d.EditF8[i] = QString::number(300 + i);
        d.RadioF8 = 1;
        d.DruckSchrift = Schriftstil::Kursiv;
        d.DruckFontColor = 0x112233;
        d.DruckFontSize = 12;
        d.DruckFontName = q("DejaVu Serif");
        erwartet.druck = d;
        Umgebung::schliessen(*f);
    }
    ASSERT_TRUE(QFile::exists(u.store));
    EXPECT_EQ(u.gespeichert(), erwartet);
    const QByteArray erstes = u.inhalt();

    // The second start shows every value and writes the same store again.
    auto f = u.starten();
    EXPECT_TRUE(f->stand().einstellungenGeladen());
    EXPECT_EQ(ctl<QLineEdit>(*f, q("Edit102"))->text(), erwartet.schein.text(14, 1));
    EXPECT_EQ(ctl<QLineEdit>(*f, q("Edit1"))->text(), erwartet.schein.text(1, 1));
    EXPECT_EQ(ctl<QSpinBox>(*f, q("UpDown8"))->value(), 13);
    EXPECT_FALSE(ctl<QCheckBox>(*f, q("CheckBox17"))->isChecked());
    EXPECT_TRUE(ctl<QCheckBox>(*f, q("CheckBox21"))->isChecked());
    EXPECT_EQ(ctl<QLabel>(*f, q("Losnummer"))->text(), q("Schein Nr : 0815471"));
    EXPECT_EQ(f->size(), QSize(760, 640));
    EXPECT_EQ(ctl<QLineEdit>(*f, q("DatenserverEdit"))->text(), q("http://daten.example:8049"));
    EXPECT_EQ(f->einstellungen().sprache(), 7);
    EXPECT_EQ(f->einstellungen().druck(), erwartet.druck);
    EXPECT_TRUE(f->stand().spiel77Ja() && f->stand().glueckJa() && !f->stand().super6Ja());
    Umgebung::schliessen(*f);
    EXPECT_EQ(QString::fromUtf8(u.inhalt()).toStdString(), QString::fromUtf8(erstes).toStdString());
}

TEST(EinstellungenFenster, GruppenregelUndKaputterSpeicher) {
    Umgebung u;
    u.schreiben("[HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\Ridar]\n"
                "\"Chekcbox3\"=dword:00000000\n"
                "\"Chekcbox5\"=\"nein\"\n" // wrong type: the rest of the group is lost
                "\"Chekcbox6\"=dword:00000001\n"
                "\"height\"=dword:00000320\n"
                "\"RadioGroup1\"=dword:00000002\n"
                "\"UpDown8\"=dword:00000063\n" // 99: clamped to 14
                "\"Edit1\"=\"07\"\n"
                "\"width\"=dword:00000190\n"); // 400 but never read: its group ended
    {
        auto f = u.starten();
        EXPECT_FALSE(f->ctl<QCheckBox>(q("CheckBox3"))->isChecked());
        EXPECT_TRUE(f->ctl<QCheckBox>(q("CheckBox5"))->isChecked()) << "designed default";
        EXPECT_FALSE(f->ctl<QCheckBox>(q("CheckBox6"))->isChecked()) << "designed default";
        EXPECT_EQ(f->height(), TForm1::MinHoehe);
        EXPECT_EQ(f->ctl<RadioGroup>(q("RadioGroup1"))->itemIndex(), 2);
        EXPECT_EQ(f->ctl<QSpinBox>(q("UpDown8"))->value(), 14);
        EXPECT_EQ(f->ctl<QLineEdit>(q("Edit1"))->text(), q("7"));
        EXPECT_TRUE(f->findChild<QLabel*>(q("StatusPanel1"))->text().isEmpty());
    }

    // Junk: set aside, the defaults stand, the status bar says so.
    u.schreiben(QByteArray("\x00\x13\x37 kein Speicher \xff\xfe", 19));
    auto f = u.starten();
    EXPECT_TRUE(f->findChild<QLabel*>(q("StatusPanel1"))->text().contains(q("beiseitegelegt")));
    EXPECT_TRUE(f->ctl<QCheckBox>(q("CheckBox3"))->isChecked());
    EXPECT_EQ(QDir(u.xdg.filePath(q("kugelwerk"))).entryList({q("kugelwerk.reg-defekt-*")}).size(),
              1);
    Umgebung::schliessen(*f);
    EXPECT_TRUE(Einstellungsdatei(u.store).hinweis().isEmpty());
}

TEST(EinstellungenFenster, MitDerKommandozeileGesetztErscheintImFenster) {
    Umgebung u;
    for (const QStringList& a : {QStringList{q("Edit1"), q("text"), q("7")},
                                 {q("Losnummer"), q("text"), q("1234567")},
                                 {q("UpDown8"), q("integer"), q("3")},
                                 {q("Chekcbox16"), q("flag"), q("0")},
                                 {q("ProxyHostEdit"), q("text"), q("")},
                                 {q("ProxyPortEdit"), q("text"), q("8080")},
                                 {q("DateTimePicker2"), q("date"), q("04.05.2013")}}) {
        const auto r = Hilfe::cli(QStringList{q("settings"), q("set")} + a, u.xdg.path());
        ASSERT_EQ(r.status, 0) << r.fehler.toStdString();
    }
    auto f = u.starten();
    EXPECT_EQ(f->ctl<QLineEdit>(q("Edit1"))->text(), q("7"));
    EXPECT_EQ(f->stand().losnr(), q("1234567"));
    EXPECT_EQ(f->ctl<QSpinBox>(q("UpDown8"))->value(), 3);
    EXPECT_FALSE(f->ctl<QCheckBox>(q("CheckBox16"))->isChecked());
    EXPECT_TRUE(f->ctl<QCheckBox>(q("CheckBox17"))->isChecked());
    EXPECT_EQ(f->ctl<QLineEdit>(q("ProxyPortEdit"))->text(), q("80")) << "no host, port 80";
    EXPECT_EQ(f->ctl<QDateEdit>(q("DateTimePicker2"))->date(), QDate(2013, 5, 4));

    f->ctl<QLineEdit>(q("Edit2"))->setText(q("8"));
    Umgebung::schliessen(*f);
    const auto r = Hilfe::cli({q("settings"), q("get"), q("Edit2")}, u.xdg.path());
    EXPECT_EQ(r.zeilen, QStringList{q("text;8")});
}

TEST(EinstellungenFenster, GroesseNurImNormalzustandUndEinFehlschlagVerliertNichts) {
    Umgebung u;
    {
        auto f = u.starten();
        f->resize(700, 600);
        QApplication::processEvents();
        Umgebung::schliessen(*f);
    }
    {
        auto f = u.starten();
        f->showMaximized();
        f->resize(1000, 900);
        QApplication::processEvents();
        f->ctl<QSpinBox>(q("UpDown8"))->setValue(5);
        Umgebung::schliessen(*f);
    }
    auto st = u.gespeichert();
    EXPECT_EQ(st.breite, 700);
    EXPECT_EQ(st.hoehe, 600);
    EXPECT_EQ(st.optionen.upDown(8), 5);

    // The store cannot be rewritten (the disk is full): the window still closes and
    // the store keeps what it held.
    const QByteArray vorher = u.inhalt();
    auto f = u.starten();
    f->ctl<QSpinBox>(q("UpDown8"))->setValue(9);
    {
        Hilfe::Schreibgrenze voll(16);
        Umgebung::schliessen(*f);
    }
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(u.inhalt(), vorher);
}
