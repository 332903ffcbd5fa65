// The file helpers every reader and writer shares: streams read to their end.
#include "core/basis/Dateien.h"
#include "core/basis/Fehler.h"

#include <gtest/gtest.h>

#include <fcntl.h>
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
