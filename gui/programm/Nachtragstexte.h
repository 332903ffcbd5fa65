#pragma once
// Controls added after the key file of the language files was laid out carry a "tag" and
// have no record there (a record of theirs would shift every later record of a translation
// file). Their caption and hint are lines of the message table instead, applied when they
// are bound and again after every language switch.
#include <QObject>
#include <QPointer>
#include <vector>

class Fensterkontext;
class QWidget;

class Nachtragstexte : public QObject {
    Q_OBJECT
public:
    explicit Nachtragstexte(Fensterkontext& kontext);

    // caption, hint: message numbers (-1: the control keeps that text as it is).
    void binden(QWidget* steuerelement, int caption, int hint);

private:
    struct Bindung {
        QPointer<QWidget> steuerelement;
        int caption;
        int hint;
    };
    void anwenden(const Bindung& b) const;

    Fensterkontext& fk;
    std::vector<Bindung> m_bindungen;
};
