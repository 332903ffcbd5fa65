// The file helpers every reader and writer shares: streams read to their end, and
// atomic writes that replace only what is a regular file.
#include "core/basis/Dateien.h"
#include "core/basis/Fehler.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A pipe whose reading end is non-blocking, as a shell or a parent may leave
// standard input; a writer thread sends the bytes in small parts.
struct Rohr {
    int fd[2] = {-1, -1};
    Rohr() {
        EXPECT_EQ(::pipe(fd), 0);
        ::fcntl(fd[0], F_SETFL, ::fcntl(fd[0], F_GETFL) | O_NONBLOCK);
    }
    ~Rohr() {
        for (int f : fd)
            if (f >= 0) ::close(f);
    }
    std::thread senden(QByteArray bytes) {
        return std::thread([this, bytes] {
            for (qsizetype i = 0; i < bytes.size(); i += 1000)
                EXPECT_GT(::write(fd[1], bytes.constData() + i,
                                  std::min<qsizetype>(1000, bytes.size() - i)),
                          0);
            ::close(fd[1]);
            fd[1] = -1;
        });
    }
};

QByteArray muster(qsizetype groesse) {
    QByteArray b(groesse, '\0');
    for (qsizetype i = 0; i < groesse; ++i)
        b[i] = char('a' + i % 26);
    return b;
}

} // namespace

// More than a pipe holds at once (64 KiB): the reader has to wait for the rest.
TEST(Dateien, StromWirdBisZumEndeGelesen) {
    const QByteArray bytes = muster(300000);
    Rohr r;
    auto schreiber = r.senden(bytes);
    const QByteArray gelesen = Dateien::stromLesen(r.fd[0], 1 << 20, QStringLiteral("Der Strom"));
    schreiber.join();
    EXPECT_EQ(gelesen.size(), bytes.size());
    EXPECT_TRUE(gelesen == bytes);
}

// The cap holds while reading: a stream that never ends is refused, not collected.
TEST(Dateien, StromUeberDerGrenzeWirdAbgelehnt) {
    Rohr r;
    auto schreiber = r.senden(muster(200001));
    try {
        Dateien::stromLesen(r.fd[0], 200000, QStringLiteral("Der Strom"));
        ADD_FAILURE() << "no error";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.text(), QStringLiteral("Der Strom ist größer als 200000 Bytes."));
    }
    schreiber.join(); // it sent every part before the reader saw one byte too many
}

// A write replaces a regular file only: a link is followed to the file it names, and a
// device, a FIFO, a folder or a file nobody may write stays as it was.
TEST(Dateien, AtomarSchreibenErsetztNurGewoehnlicheDateien) {
    QTemporaryDir dir;
    const QString ziel = dir.filePath(QStringLiteral("Zahlen08.dat"));
    const QString link = dir.filePath(QStringLiteral("verweis.dat"));
    QFile(ziel).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(QStringLiteral("Zahlen08.dat"), link));
    Dateien::atomarSchreiben(link, "neu");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Dateien::regulaerLesen(ziel, 100), QByteArray("neu"));
    // A link whose file does not exist yet creates that file.
    const QString offen = dir.filePath(QStringLiteral("offen.dat"));
    ASSERT_TRUE(QFile::link(QStringLiteral("spaeter.dat"), offen));
    Dateien::atomarSchreiben(offen, "da");
    EXPECT_TRUE(QFileInfo(offen).isSymLink());
    EXPECT_EQ(Dateien::regulaerLesen(dir.filePath(QStringLiteral("spaeter.dat")), 100),
              QByteArray("da"));

    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString nurLesen = dir.filePath(QStringLiteral("nurlesen.dat"));
    {
        QFile f(nurLesen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    ASSERT_TRUE(
        QFile::setPermissions(nurLesen, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const struct {
        QString pfad;
        const char* grund;
    } faelle[] = {
        {QStringLiteral("/dev/null"), "keine gewöhnliche Datei"},
        {fifo, "keine gewöhnliche Datei"},
        {dir.path(), "keine gewöhnliche Datei"},
        {nurLesen, "schreibgeschützt"},
    };
    for (const auto& f : faelle) {
        try {
            Dateien::atomarSchreiben(f.pfad, "neu");
            ADD_FAILURE() << f.pfad.toStdString();
        } catch (const Fehler& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(f.grund))) << e.text().toStdString();
        }
    }
    QFileInfo info(fifo);
    EXPECT_FALSE(info.isFile());
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/null")).exists());
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/null")).isFile());
    QFile::setPermissions(nurLesen, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(Dateien::regulaerLesen(nurLesen, 100), QByteArray("alt"));
}
