#pragma once
// The ways out of the program for more information: the two banners of "Lottotipp"
// open the product's home page, the link labels of "Internet-Optionen" open the
// address their caption shows, and "Dokumentation anzeigen" opens the manual.
#include <QObject>
#include <QUrl>
#include <functional>

class QAction;
class Fensterkontext;

namespace Verweise {

// Where a link label's caption leads: a caption naming "lottobay" anywhere opens the
// partner link instead. Captions come from language files, which anyone can edit, so
// only web addresses are opened ("www.…" gets "http://"); anything else (a file, a
// program) gives an empty address and nothing is opened.
QUrl ziel(const QString& caption);

// The system's default handler; tests replace it to see what would be opened.
void setOeffner(std::function<void(const QUrl&)> oeffner);
void oeffnen(const QUrl& adresse);

} // namespace Verweise

class VerweisSteuerung : public QObject {
    Q_OBJECT
public:
    // hilfe: the menu entry "Dokumentation anzeigen".
    VerweisSteuerung(Fensterkontext& kontext, QAction* hilfe);

    void BannerClick();
    void LinkLabelClick(const QString& name);
    void Dokumentationanzeigen1Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Fensterkontext& fk;
};
