#pragma once
// A game box of the ticket (Spiel 77, Super 6, Glücksspirale) with three states: a
// click goes unchecked -> checked ("yes") -> grey (neither box of the game marked, no
// cost) -> unchecked, so the first click gives the cross a player means. Grey shows
// as a grey filled indicator without a mark and a grey text, not as the style's
// half-checked look, which is easily taken for a cross. Without the third state it is
// a plain check box.
#include <QCheckBox>

class Spielbox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* e) override;
};
