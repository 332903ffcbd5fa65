#pragma once
// The tip sheet of the window as a model: the fourteen rows of six number texts and
// their locks. The fields of the page "Lottotipp" show it and write into it; every
// other part of the window (generator, analyses, printing, online, the settings
// sync) reads and writes the sheet here. Each change signals, once per change.
#include "core/model/Tippschein.h"

#include <QObject>

class Tippscheinmodell : public QObject {
    Q_OBJECT
public:
    explicit Tippscheinmodell(QObject* parent = nullptr) : QObject(parent) {}

    const Tippschein& schein() const { return m_schein; }
    // The whole sheet, locks included.
    void setzen(const Tippschein& schein);

    const QString& text(int reihe, int spalte) const { return m_schein.text(reihe, spalte); }
    void setzeText(int reihe, int spalte, const QString& text);
    // One row's six texts.
    void setzeReihe(int reihe, const Tippschein::Texte& texte);

    bool gesperrt(int reihe) const { return m_schein.gesperrt(reihe); }
    void setzeGesperrt(int reihe, bool an);

signals:
    // A text of the row changed (reihe 1 … 14).
    void textGeaendert(int reihe, int spalte, const QString& text);
    void sperreGeaendert(int reihe, bool an);

private:
    Tippschein m_schein;
};
