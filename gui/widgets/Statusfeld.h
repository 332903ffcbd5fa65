#pragma once
// A panel of the status bar: a text that does not fit is cut at a word's end with
// "…" and shown whole as the panel's tooltip. Its width never pushes the window
// wider: it takes what is left down to its designed minimum. It always shows one
// line (the first of a text of several, such as a copied tooltip), so the status bar
// keeps its height whatever it is told.
#include <QLabel>

class Statusfeld : public QLabel {
public:
    Statusfeld(const QString& name, int mindestbreite, QWidget* parent = nullptr);

    // Text and tooltip in one go.
    void setzen(const QString& text);
    // An empty panel takes no room, so the panel beside it can show a long hint whole.
    void setLeerEinklappen(bool ja);
    // The text as drawn now: its first line, cut when it does not fit.
    QString gezeigt() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int zeilenhoehe() const;

    bool m_leerEinklappen = false;
};
