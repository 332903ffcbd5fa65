// The settings file on disk: every type survives it, hand edits and exports read,
// broken files are set aside, a failed write leaves the old file.
#include "platform/Einstellungsdatei.h"
#include "tests/Hilfen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

struct Ordner {
    QTemporaryDir dir;
    QString pfad = dir.filePath(q("kugelwerk/kugelwerk.reg"));
    void schreiben(const QByteArray& inhalt) const {
        QDir().mkpath(dir.filePath(q("kugelwerk")));
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QByteArray inhalt() const {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList beiseite() const {
        return QDir(dir.filePath(q("kugelwerk")))
            .entryList({q("kugelwerk.reg-defekt-*")}, QDir::Files, QDir::Name);
    }
};

} // namespace

TEST(Einstellungsdatei, JederTypUeberstehtDieDatei) {
    Ordner o;
    const QString texte[] = {q("C:\\Programme\\\"Kugelwerk\""), q("zwei\nZeilen\r"), q(""),
                             q("Glücksspirale ĞŞ €"), q("  Blanks  ")};
    {
        Einstellungsdatei d(o.pfad);
        EXPECT_TRUE(d.hinweis().isEmpty());
        Einstellungsschluessel k(d, Einstellungen::Ridar);
        Einstellungsstapel stapel(d);
        k.flagSchreiben(q("Chekcbox3"), true);
        k.ganzzahlSchreiben(q("Neg"), -2147483647 - 1);
        k.ganzzahlSchreiben(q("height"), 700);
        for (int i = 0; i < 5; ++i)
            k.textSchreiben(q("Text%1").arg(i), texte[i]);
        k.datumSchreiben(q("DateTimePicker2"), 45650);
        k.stilSchreiben(q("DruckSchrift"), 0x0f);
        k.rohSchreiben(q("Quote\"Name"), Einstellungswert::ausBytes({}));
        Einstellungsschluessel(d, Einstellungen::TastomatSettings)
            .textSchreiben(q("Pfad"), q("/x"));
        stapel.festschreiben();
    }
    const QString text = QString::fromUtf8(o.inhalt());
    EXPECT_TRUE(text.contains(q("[HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\Ridar]\n")));
    EXPECT_TRUE(text.contains(q("\"height\"=dword:000002bc\n")));
    EXPECT_TRUE(text.contains(q("\"Neg\"=dword:80000000\n")));
    EXPECT_TRUE(text.contains(q("\"DruckSchrift\"=hex:0f\n")));
    EXPECT_TRUE(text.contains(q("\"Text0\"=\"C:\\\\Programme\\\\\\\"Kugelwerk\\\"\"\n")));

    Einstellungsdatei d(o.pfad);
    EXPECT_TRUE(d.hinweis().isEmpty()) << d.hinweis().toStdString();
    Einstellungsschluessel k(d, Einstellungen::Ridar);
    EXPECT_EQ(k.flag(q("Chekcbox3")), true);
    EXPECT_EQ(k.ganzzahl(q("Neg")), -2147483647 - 1);
    EXPECT_EQ(k.ganzzahl(q("height")), 700);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(k.text(q("Text%1").arg(i)), texte[i]) << i;
    EXPECT_EQ(k.datum(q("DateTimePicker2")), 45650.0);
    EXPECT_EQ(k.stil(q("DruckSchrift")), 0x0f);
    EXPECT_EQ(k.roh(q("quote\"name")), Einstellungswert::ausBytes({}));
    EXPECT_EQ(k.namen().first(), q("Chekcbox3"));
    EXPECT_EQ(Einstellungsschluessel(d, Einstellungen::TastomatSettings).text(q("Pfad")), q("/x"));
}

TEST(Einstellungsdatei, VonHandBearbeitetUndAlsExportGelesen) {
    Ordner o;
    const QByteArray hand = "; von Hand\r\n"
                            "Windows Registry Editor Version 5.00\r\n\r\n"
                            "[HKEY_CURRENT_USER\\Software\\Velmar\\Ridar\\]\r\n"
                            "  \"UpDown8\" = dword:E \r\n"
                            "\"DateTimePicker2\"=hex:00,00,00,00,\\\r\n"
                            "  00,e6,e3,40\r\n"
                            "\"UpDown8\"=dword:0000000d\r\n"
                            "\"Weg\"=-\r\n"
                            "@=\"Vorgabe\"\r\n"
                            "[-HKEY_CURRENT_USER\\Software\\Alt]\r\n";
    o.schreiben(hand);
    Einstellungsdatei d(o.pfad);
    EXPECT_TRUE(d.hinweis().isEmpty()) << d.hinweis().toStdString();
    Einstellungsschluessel k(d, Einstellungen::Ridar);
    EXPECT_EQ(k.ganzzahl(q("updown8")), 13) << "the later of two equal names wins";
    EXPECT_EQ(k.datum(q("DateTimePicker2")), 40752.0);
    EXPECT_EQ(k.text(q("@")), q("Vorgabe"));
    EXPECT_FALSE(k.existiert(q("Weg")));
    EXPECT_EQ(d.schluessel().size(), 1);

    // The same as a UTF-16 export of the Windows registry.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    o.schreiben(utf16(QString::fromLatin1(hand)));
    EXPECT_EQ(
        Einstellungsschluessel(*std::make_unique<Einstellungsdatei>(o.pfad), Einstellungen::Ridar)
            .ganzzahl(q("UpDown8")),
        13);
}

TEST(Einstellungsdatei, UnlesbareZeilenWerdenUebergangenDerRestBleibt) {
    const char* schlecht[] = {
        "\"OhneGleich\" dword:00000001",
        "OhneAnfuehrung=dword:1",
        "\"Offen=\"text",
        "\"Zahl\"=dword:xyz",
        "\"Zuviel\"=dword:1ffffffff",
        "\"Leer\"=dword:",
        "\"Byte\"=hex:100",
        "\"Art\"=hex(7):41,00",
        "\"Rest\"=\"a\" b",
        "einfach nur Text",
        "\"Minus\"=dword:-1",
    };
    for (const char* zeile : schlecht) {
        Ordner o;
        o.schreiben(QByteArray("[HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\Ridar]\n\"UpDown1\"=dword:"
                               "00000030\n") +
                    zeile + "\n\"Losnummer\"=\"7\"\n");
        {
            Einstellungsdatei d(o.pfad);
            Einstellungsschluessel k(d, Einstellungen::Ridar);
            EXPECT_EQ(k.ganzzahl(q("UpDown1")), 48) << zeile;
            EXPECT_EQ(k.text(q("Losnummer")), q("7")) << zeile;
            EXPECT_EQ(k.namen().size(), 2) << zeile;
            EXPECT_TRUE(d.hinweis().contains(q("unlesbare Zeile"))) << zeile;
            // The hand edit stays on disk under the set-aside name, and the store is
            // still written in place.
            ASSERT_EQ(o.beiseite().size(), 1) << zeile;
            k.ganzzahlSchreiben(q("UpDown2"), 50);
        }
        EXPECT_TRUE(Einstellungsdatei(o.pfad).hinweis().isEmpty()) << zeile;
        QFile kopie(o.dir.filePath(q("kugelwerk/") + o.beiseite().first()));
        ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
        EXPECT_TRUE(kopie.readAll().contains(zeile));
    }

    // A value line before any key is no value of any key.
    Ordner o;
    o.schreiben("\"Vorher\"=dword:1\n[\\SOFTWARE\\Velmar\\Ridar]\n\"Nachher\"=dword:2\n");
    Einstellungsdatei d(o.pfad);
    EXPECT_EQ(d.namen(Einstellungen::Ridar), QStringList{q("Nachher")});
    EXPECT_FALSE(d.hinweis().isEmpty());
}

// One byte that is no UTF-8 spoils only its own line: the rest is read as UTF-8, the
// line is named, and every write keeps its bytes as they were, in its key.
TEST(Einstellungsdatei, EineZeileOhneUtf8BleibtWieSieIst) {
    Ordner o;
    const QByteArray fremd = "\"Ort\"=\"K\xF6ln\"";
    o.schreiben("[HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\Ridar]\r\n"
                "\"Strasse\"=\"Stra\xC3\x9F"
                "e\"\r\n" +
                fremd + "\r\n\"UpDown1\"=dword:00000030\r\n");
    {
        Einstellungsdatei d(o.pfad);
        Einstellungsschluessel k(d, Einstellungen::Ridar);
        EXPECT_EQ(k.text(q("Strasse")), q("Straße"));
        EXPECT_EQ(k.ganzzahl(q("UpDown1")), 48);
        EXPECT_FALSE(k.existiert(q("Ort")));
        EXPECT_TRUE(d.hinweis().contains(q("Zeile 3 ist kein UTF-8"))) << d.hinweis().toStdString();
        k.textSchreiben(q("Losnummer"), q("7"));
        d.festschreiben();
    }
    for (int runde = 0; runde < 2; ++runde) {
        const QByteArray jetzt = o.inhalt();
        EXPECT_TRUE(jetzt.contains("\"Strasse\"=\"Stra\xC3\x9F"
                                   "e\"\n"))
            << jetzt.toStdString();
        EXPECT_TRUE(jetzt.contains("\n" + fremd + "\n")) << jetzt.toStdString();
        EXPECT_FALSE(jetzt.contains("\xC3\x83")) << "read as Windows-1252 somewhere";
        Einstellungsdatei d(o.pfad);
        Einstellungsschluessel k(d, Einstellungen::Ridar);
        EXPECT_EQ(k.text(q("Losnummer")), q("7"));
        EXPECT_EQ(k.text(q("Strasse")), q("Straße"));
        k.ganzzahlSchreiben(q("UpDown2"), 50 + runde);
        d.festschreiben();
    }
    EXPECT_EQ(o.inhalt().count(fremd), 1);

    // An ANSI export of the registry is Windows-1252 throughout.
    o.schreiben("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\Ridar]\r\n" + fremd +
                "\r\n");
    Einstellungsdatei d(o.pfad);
    EXPECT_EQ(Einstellungsschluessel(d, Einstellungen::Ridar).text(q("Ort")), q("Köln"));
    EXPECT_TRUE(d.hinweis().isEmpty()) << d.hinweis().toStdString();
}

TEST(Einstellungsdatei, KeinSpeicherWirdBeiseitegelegt) {
    QByteArray riesig(Einstellungsdatei::Hoechstgroesse + 1, 'x');
    QByteArray bin;
    for (int i = 0; i < 4096; ++i)
        bin.append(char((i * 7919) & 0xff));
    const struct {
        const char* name;
        QByteArray inhalt;
    } faelle[] = {
        {"binary junk", bin},
        {"huge", riesig},
        {"junk without NUL", "\x89PNG garbage\nmore garbage"},
        {"NUL inside a good file", QByteArray("[\\SOFTWARE\\Velmar\\Ridar]\n\"a\"=\"\0\"\n", 32)}};
    for (const auto& f : faelle) {
        Ordner o;
        o.schreiben(f.inhalt);
        Einstellungsdatei d(o.pfad);
        EXPECT_TRUE(d.schluessel().isEmpty()) << f.name;
        EXPECT_FALSE(d.hinweis().isEmpty()) << f.name;
        EXPECT_FALSE(QFile::exists(o.pfad)) << f.name;
        ASSERT_EQ(o.beiseite().size(), 1) << f.name;
        EXPECT_EQ(QFileInfo(o.dir.filePath(q("kugelwerk/") + o.beiseite().first())).size(),
                  f.inhalt.size())
            << f.name;
        // The next start finds a sound store.
        Einstellungsschluessel(d, Einstellungen::Ridar).ganzzahlSchreiben(q("UpDown3"), 1);
        EXPECT_TRUE(Einstellungsdatei(o.pfad).hinweis().isEmpty()) << f.name;
    }
}

TEST(Einstellungsdatei, EinGescheitertesSchreibenLaesstDieAlteDatei) {
    Ordner o;
    {
        Einstellungsdatei d(o.pfad);
        Einstellungsschluessel(d, Einstellungen::Ridar).ganzzahlSchreiben(q("UpDown8"), 5);
    }
    const QByteArray vorher = o.inhalt();
    // The new file cannot be written completely (the disk is full; this blocks root as
    // well as any user).
    Einstellungsdatei d(o.pfad);
    Einstellungsschluessel k(d, Einstellungen::Ridar);
    {
        Hilfe::Schreibgrenze voll(16);
        EXPECT_THROW(k.ganzzahlSchreiben(q("UpDown8"), 9), Fehler);
    }
    EXPECT_EQ(o.inhalt(), vorher);
    EXPECT_EQ(Einstellungsdatei(o.pfad).namen(Einstellungen::Ridar), QStringList{q("UpDown8")});

    Einstellungsdatei nurLesen(o.pfad, true);
    EXPECT_THROW(
        Einstellungsschluessel(nurLesen, Einstellungen::Ridar).ganzzahlSchreiben(q("a"), 1),
        Fehler);
}

TEST(Einstellungsdatei, PfadeNachXdg) {
    QTemporaryDir dir;
    const QByteArray altHome = qgetenv("XDG_CONFIG_HOME"), altDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    EXPECT_EQ(Einstellungsdatei::benutzerpfad(), dir.filePath(q("kugelwerk/kugelwerk.reg")));
    qputenv("XDG_CONFIG_HOME", "relativ/ungueltig");
    EXPECT_EQ(Einstellungsdatei::benutzerpfad(),
              QDir::homePath() + q("/.config/kugelwerk/kugelwerk.reg"));

    QDir().mkpath(dir.filePath(q("b/kugelwerk")));
    QFile f(dir.filePath(q("b/kugelwerk/kugelwerk.reg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmar\\Tastomat]\n\"Pfad\"=\"/opt/robot\"\n");
    f.close();
    qputenv("XDG_CONFIG_DIRS", (dir.filePath(q("a")) + q(":") + dir.filePath(q("b"))).toUtf8());
    EXPECT_EQ(Einstellungsdatei::systempfad(), f.fileName());
    auto system = Einstellungsdatei::systemweit();
    EXPECT_EQ(Einstellungsschluessel(system, Einstellungen::Tastomat).text(q("Pfad")),
              q("/opt/robot"));
    qputenv("XDG_CONFIG_DIRS", dir.filePath(q("a")).toUtf8());
    EXPECT_TRUE(Einstellungsdatei::systempfad().isEmpty());
    EXPECT_TRUE(Einstellungsdatei::systemweit().schluessel().isEmpty());

    qputenv("XDG_CONFIG_HOME", altHome);
    qputenv("XDG_CONFIG_DIRS", altDirs);
    if (altHome.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    if (altDirs.isEmpty()) qunsetenv("XDG_CONFIG_DIRS");
}

TEST(Einstellungsdatei, WasEinAndererInzwischenSchriebBleibt) {
    Ordner o;
    {
        Einstellungsdatei d(o.pfad);
        Einstellungsschluessel k(d, Einstellungen::Ridar);
        k.ganzzahlSchreiben(q("UpDown8"), 5);
        k.ganzzahlSchreiben(q("UpDown9"), 1);
        k.textSchreiben(q("Weg"), q("x"));
    }
    Einstellungsdatei fenster(o.pfad); // opened at start-up, written at the end
    {
        // Meanwhile, from a shell: a new value, a changed one, a deleted one.
        Einstellungsdatei shell(o.pfad);
        Einstellungsschluessel k(shell, Einstellungen::Ridar);
        k.ganzzahlSchreiben(q("Drucker"), 2);
        k.ganzzahlSchreiben(q("UpDown9"), 4);
        k.loeschen(q("Weg"));
        Einstellungsschluessel(shell, Einstellungen::Tastomat).textSchreiben(q("Pfad"), q("/r"));
    }
    {
        Einstellungsschluessel k(fenster, Einstellungen::Ridar);
        Einstellungsstapel stapel(fenster);
        k.ganzzahlSchreiben(q("UpDown8"), 7); // changed here: this one wins
        k.ganzzahlSchreiben(q("UpDown9"), 1); // unchanged here: the shell's value stays
        stapel.festschreiben();
    }
    Einstellungsdatei danach(o.pfad);
    Einstellungsschluessel k(danach, Einstellungen::Ridar);
    EXPECT_EQ(k.ganzzahl(q("UpDown8")), 7);
    EXPECT_EQ(k.ganzzahl(q("UpDown9")), 4);
    EXPECT_EQ(k.ganzzahl(q("Drucker")), 2);
    EXPECT_FALSE(k.existiert(q("Weg")));
    EXPECT_EQ(Einstellungsschluessel(danach, Einstellungen::Tastomat).text(q("Pfad")), q("/r"));
    EXPECT_EQ(Einstellungsschluessel(fenster, Einstellungen::Ridar).ganzzahl(q("Drucker")), 2)
        << "the writer's copy follows the file";
}

// Every start with the same bad line keeps one copy for the day, not one more per
// start; a temporary file a killed writer left is removed once it is old, while one
// that is being written now stays; the hint names a too large file readably.
TEST(Einstellungsdatei, EinBeiseitegelegtesJeTagUndKeineAltenReste) {
    Ordner o;
    o.schreiben("[\\SOFTWARE\\Velmar\\Ridar]\n\"a\"=dword:1\nkaputt\n");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Einstellungsdatei(o.pfad).hinweis().isEmpty());
    EXPECT_EQ(o.beiseite().size(), 1);

    const QString alt = o.pfad + q("~abc123"), frisch = o.pfad + q("~def456");
    for (const QString& rest : {alt, frisch}) {
        QFile f(rest);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("halb");
    }
    {
        QFile f(alt);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                  QFileDevice::FileModificationTime));
    }
    Einstellungsdatei d(o.pfad);
    EXPECT_FALSE(QFile::exists(alt));
    EXPECT_TRUE(QFile::exists(frisch));

    Ordner gross;
    gross.schreiben(QByteArray(Einstellungsdatei::Hoechstgroesse + 1, 'x'));
    EXPECT_TRUE(Einstellungsdatei(gross.pfad).hinweis().startsWith(q("Einstellungen zu groß,")))
        << Einstellungsdatei(gross.pfad).hinweis().toStdString();
}

// The settings are for their owner only: a new file is 0600 whatever the umask, and an
// older one left readable by others is closed at the next write.
TEST(Einstellungsdatei, NurFuerDenBesitzer) {
    const mode_t alt = ::umask(022);
    for (const bool vorhanden : {false, true}) {
        Ordner o;
        if (vorhanden) {
            o.schreiben("REGEDIT4\n");
            QFile::setPermissions(o.pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::ReadOther);
        }
        Einstellungsdatei d(o.pfad);
        Einstellungsschluessel(d, Einstellungen::Tastomat)
            .textSchreiben(q("LottoZahl1"), q("4711"));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(o.pfad).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << vorhanden;
    }
    ::umask(alt);
}
