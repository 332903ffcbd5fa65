#include "gui/printing/TForm8.h"
#include "gui/seiten/Steuerelemente.h"

#include "core/basis/Text.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TForm8::TForm8(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(u("Positionierung des Scheindruckes"));
    setModal(true);

    for (int n = 1; n <= Positionierung::Felder; ++n) {
        m_edit[n] = new QLineEdit(this);
        m_edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        m_edit[n]->setText(Positionierung::vorgabe(n));
    }
    auto* raster = new QGridLayout;
    int zeile = 0;
    // Named labels: the language files find a control by its name.
    int labelNr = 0;
    const auto label = [this, &labelNr](const char* text) {
        auto* l = new QLabel(u(text), this);
        l->setObjectName(QStringLiteral("Label%1").arg(++labelNr));
        return l;
    };
    // The grid values, one per line.
    for (const auto& [n, text] :
         std::initializer_list<std::pair<int, const char*>>{{1, "Feldhöhe:"},
                                                            {2, "Feldweite:"},
                                                            {3, "Links-Korrektur:"},
                                                            {4, "Korrektur 2.Reihe:"}}) {
        raster->addWidget(Steuerelemente::beschriften(label(text), m_edit[n]), zeile, 0);
        raster->addWidget(m_edit[n], zeile, 2);
        m_edit[n]->setMaximumWidth(60);
        ++zeile;
    }
    // The marks: caption, then "Oben:" and "Links:" fields.
    struct Marke {
        const char* name;
        int oben, links;
    };
    for (const Marke& m :
         {Marke{"Spiel 77  Ja:", 5, 6}, Marke{"Spiel 77  Nein:", 7, 8}, Marke{"Super 6 Ja:", 9, 10},
          Marke{"Super 6  Nein:", 12, 11}, Marke{"Glücksspirale Ja:", 16, 18},
          Marke{"Glücksspirale Nein:", 22, 20}, Marke{"Mittwoch:", 13, 15},
          Marke{"Samstag:", 17, 19}, Marke{"Sa/Mi:", 21, 23}}) {
        raster->addWidget(label(m.name), zeile, 0);
        raster->addWidget(label("Oben:"), zeile, 1);
        raster->addWidget(m_edit[m.oben], zeile, 2);
        raster->addWidget(label("Links:"), zeile, 3);
        raster->addWidget(m_edit[m.links], zeile, 4);
        m_edit[m.oben]->setMaximumWidth(60);
        m_edit[m.links]->setMaximumWidth(60);
        ++zeile;
    }
    raster->addWidget(
        Steuerelemente::beschriften(label("Bilddatei des Scheines (jpg)"), m_edit[14]), zeile, 0);
    raster->addWidget(m_edit[14], zeile, 1, 1, 4);

    auto* gruppe = new QGroupBox(u("Grundstuktur 6x2 oder 1x12"), this);
    gruppe->setObjectName(QStringLiteral("RadioGroup1"));
    auto* gl = new QVBoxLayout(gruppe);
    m_struktur = new QButtonGroup(gruppe);
    int i = 0;
    for (const char* t :
         {"Tipps in Blöcken mit Aufteilung 7x7", "Zahlen eines Tipps waagerechte 49x1"}) {
        auto* r = new QRadioButton(u(t), gruppe);
        r->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        m_struktur->addButton(r, i++);
        gl->addWidget(r);
    }
    m_struktur->button(0)->setChecked(true);

    auto* ok = new QPushButton(u("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(raster);
    haupt->addWidget(gruppe);
    haupt->addWidget(ok, 0, Qt::AlignRight);
}

Positionierung TForm8::positionierung() const {
    Positionierung p;
    for (int n = 1; n <= Positionierung::Felder; ++n)
        p[n] = m_edit[n]->text();
    p.Grundstruktur = Grundstruktur();
    return p;
}

void TForm8::setzen(const Positionierung& p) {
    for (int n = 1; n <= Positionierung::Felder; ++n)
        m_edit[n]->setText(p[n]);
    setzeGrundstruktur(p.Grundstruktur);
}

int TForm8::Grundstruktur() const {
    return std::max(0, m_struktur->checkedId());
}

void TForm8::setzeGrundstruktur(int s) {
    if (auto* b = m_struktur->button(s == 1 ? 1 : 0)) b->setChecked(true);
}
