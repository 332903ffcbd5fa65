// kugelwerk-cli settings, and every command starting from the stored settings.
#include "tests/Hilfen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

struct Umgebung {
    QTemporaryDir dir;
    QString store = dir.filePath(q("s.reg"));
    QStringList db;
    Umgebung() {
        const QString pfad = dir.filePath(q("Zahlen08.dat"));
        Hilfe::datenbankSchreiben(
            pfad, {
                      Hilfe::ziehung("27.04.2013", {8, 15, 22, 30, 40, 41}, 29, 7, "9234567"),
                      Hilfe::ziehung("01.05.2013", {1, 2, 3, 4, 5, 6}, 7, 1, "1111111"),
                      Hilfe::ziehung("04.05.2013", {8, 15, 22, 30, 40, 41}, 29, 7, "9234567"),
                  });
        db = {q("--db"), pfad};
    }
    Hilfe::Ausgabe settings(const QStringList& args) const {
        return Hilfe::cli(QStringList{q("--settings"), store, q("settings")} + args);
    }
    void set(const char* name, const char* typ, const char* wert) const {
        const auto a = settings({q("set"), q(name), q(typ), q(wert)});
        ASSERT_EQ(a.status, 0) << name << ": " << a.fehler.toStdString();
    }
};

} // namespace

TEST(EinstellungenCli, SetzenLesenAuflistenLoeschen) {
    Umgebung u;
    u.set("Eigenes", "text", "a;b");
    u.set("DruckSchrift", "style", "5");
    u.set("DateTimePicker2", "date", "4.5.2013");
    u.set("Chekcbox3", "flag", "0");
    u.set("UpDown8", "integer", "-3");
    // A text that looks like an option follows "--".
    ASSERT_EQ(u.settings({q("set"), q("Losnummer"), q("text"), q("--"), q("--7")}).status, 0);
    u.set("NeuerSchein", "integer", "2");
    auto a = u.settings({q("list")});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen, (QStringList{q("NeuerSchein;integer;2"), q("Losnummer;text;--7"),
                                     q("Chekcbox3;flag;0"), q("UpDown8;integer;-3"),
                                     q("DateTimePicker2;date;04.05.2013"),
                                     q("DruckSchrift;style;5"), q("Eigenes;text;a;b")}));
    a = u.settings({q("get"), q("datetimepicker2")});
    EXPECT_EQ(a.zeilen, QStringList{q("date;04.05.2013")});
    EXPECT_EQ(a.status, 0);

    // A flag stored where an integer belongs, and the other way round, show as stored.
    u.set("UpDown8", "flag", "1");
    u.set("Chekcbox3", "text", "ja");
    EXPECT_EQ(u.settings({q("get"), q("UpDown8")}).zeilen, QStringList{q("integer;1")});
    EXPECT_EQ(u.settings({q("get"), q("Chekcbox3")}).zeilen, QStringList{q("text;ja")});

    const struct {
        QStringList args;
        const char* fehler;
    } falsch[] = {
        {{q("set"), q("UpDown8"), q("dword"), q("1")}, "TYPE"},
        {{q("set"), q("UpDown8"), q("integer"), q("zwölf")}, "Ganzzahl"},
        {{q("set"), q("Chekcbox1"), q("flag"), q("2")}, "0 oder 1"},
        {{q("set"), q("DateTimePicker2"), q("date"), q("31.02.2013")}, "Datum"},
        {{q("set"), q("DruckSchrift"), q("style"), q("256")}, "Byte"},
        {{q("set"), q("UpDown8"), q("integer")}, "Aufruf"},
        {{q("get"), q("Fehlt")}, "nicht gespeichert"},
        {{q("delete"), q("Fehlt")}, "nicht gespeichert"},
        {{q("rename")}, "Aufruf"},
        {{}, "Aufruf"},
    };
    const QByteArray vorher = [&] {
        QFile f(u.store);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    for (const auto& f : falsch) {
        a = u.settings(f.args);
        // A call of the wrong shape is a usage error; a name not stored, a failure.
        EXPECT_EQ(a.status, f.fehler == std::string("Aufruf") ? 2 : 1)
            << f.args.join(q(" ")).toStdString();
        EXPECT_TRUE(a.fehler.contains(q(f.fehler))) << a.fehler.toStdString();
        EXPECT_TRUE(a.zeilen.isEmpty());
    }
    QFile f(u.store);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher) << "a refused command leaves the store alone";

    EXPECT_EQ(u.settings({q("delete"), q("eigenes")}).status, 0);
    EXPECT_EQ(u.settings({q("get"), q("Eigenes")}).status, 1);
}

TEST(EinstellungenCli, BefehleBeginnenBeiDenGespeichertenWerten) {
    Umgebung u;
    const char* reihe1[] = {"3", "36", "8", "29", "22", "15"};
    for (int i = 0; i < 6; ++i)
        u.set(qPrintable(q("Edit%1").arg(i + 1)), "text", reihe1[i]);
    u.set("Edit102", "text", "1");
    u.set("Losnummer", "text", "1234567");
    u.set("Spiel77Ja", "integer", "1");
    auto mit = [&](QStringList args) {
        return Hilfe::cli(QStringList{q("--settings"), u.store} + u.db + args);
    };
    auto a = mit({q("check")});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen.value(0), q("drawing;Sa 04.05.13    8  15  22  30  40  41    S:7"))
        << "the newest drawing";
    EXPECT_EQ(a.zeilen.value(1), q("row;1;3,8,15,22,29,36;0,1,1,1,0,0;3 + S;red;113"))
        << a.zeilen.join(q("\n")).toStdString();
    EXPECT_EQ(a.zeilen.value(14), q("row;14;1,,,,,;;;black;"));
    EXPECT_EQ(a.zeilen.value(22), q("losnummer;Spiel77: -234567;red"))
        << "stored ticket number and the stored Spiel 77 choice";

    // Options on the command line replace the stored ones.
    a = mit({q("--row"), q("1=1,2,3,4,5,6"), q("--losnr"), q("1111111"), q("check")});
    EXPECT_EQ(a.zeilen.value(1), q("row;1;1,2,3,4,5,6;0,0,0,0,0,0;0;black;21"));
    EXPECT_EQ(a.zeilen.value(14), q("row;14;1,,,,,;;;black;"));

    // The stored start date and weekday boxes make the selection window.
    u.set("DateTimePicker2", "date", "01.05.2013");
    u.set("Chekcbox17", "flag", "0");
    a = mit({q("search"), q("--threshold"), q("0")});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen.value(0), q("stop;04.05.2013;1")) << "Wednesday 01.05. is not searched";
    a = mit({q("--days"), q("sa,mi"), q("search"), q("--threshold"), q("0")});
    EXPECT_EQ(a.zeilen.value(0), q("stop;01.05.2013;1"));
    a = mit({q("--from"), q("09.10.1955"), q("search"), q("--threshold"), q("0")});
    EXPECT_EQ(a.zeilen.value(0), q("stop;27.04.2013;1"));

    // Without a store today's defaults stand.
    a = Hilfe::cli(u.db + QStringList{q("check")});
    EXPECT_EQ(a.zeilen.value(1), q("row;1;,,,,,;;;black;"));
    EXPECT_EQ(a.zeilen.value(22), q("losnummer;Scheinnummer?;black"));
}

TEST(EinstellungenCli, DateiUnterXdgUndEinKaputterSpeicher) {
    Umgebung u;
    const QString xdg = u.dir.filePath(q("xdg"));
    auto a = Hilfe::cli({q("settings"), q("set"), q("UpDown8"), q("integer"), q("3")}, xdg);
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    const QString datei = xdg + q("/kugelwerk/kugelwerk.reg");
    EXPECT_TRUE(QFile::exists(datei));
    a = Hilfe::cli({q("settings"), q("get"), q("UpDown8")}, xdg);
    EXPECT_EQ(a.zeilen, QStringList{q("integer;3")});

    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\x00\x01\x02junk\xff", 8));
    f.close();
    a = Hilfe::cli(u.db + QStringList{q("check")}, xdg);
    EXPECT_EQ(a.status, 0);
    EXPECT_TRUE(a.fehler.contains(q("beiseitegelegt"))) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen.value(1), q("row;1;,,,,,;;;black;"));
    EXPECT_EQ(QDir(xdg + q("/kugelwerk")).entryList({q("kugelwerk.reg-defekt-*")}).size(), 1);
    a = Hilfe::cli({q("settings"), q("list")}, xdg);
    EXPECT_EQ(a.status, 0);
    EXPECT_TRUE(a.zeilen.isEmpty());
    EXPECT_TRUE(a.fehler.isEmpty()) << "said once";
}
