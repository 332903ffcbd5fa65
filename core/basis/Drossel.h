#pragma once
// Progress of a long run, shown at most once per interval so that the window does
// not spend its time repainting: the first report at once, later ones only when
// the interval has passed, and the last one always when the run ends, so what is
// left on the screen is where the run ended, not some pass before.
#include <QElapsedTimer>
#include <functional>

class Drossel {
public:
    explicit Drossel(qint64 taktMs) : m_takt(taktMs) { m_uhr.start(); }
    ~Drossel() { abschliessen(); }
    Drossel(const Drossel&) = delete;
    Drossel& operator=(const Drossel&) = delete;

    // Shows the report now when it is due (returns true), else keeps it as the
    // one to show later in place of any kept before.
    bool melden(std::function<void()> zeigen) {
        if (m_uhr.elapsed() < m_naechste) {
            m_offen = std::move(zeigen);
            return false;
        }
        m_offen = nullptr;
        zeigen();
        m_naechste = m_uhr.elapsed() + m_takt;
        return true;
    }

    // Shows the report kept last, if one waits.
    void abschliessen() {
        if (!m_offen) return;
        auto zeigen = std::move(m_offen);
        m_offen = nullptr;
        zeigen();
    }

private:
    qint64 m_takt;
    QElapsedTimer m_uhr;
    qint64 m_naechste = 0;
    std::function<void()> m_offen;
};
