#include "gui/draws/TForm3.h"

#include "core/basis/Datum.h"
#include "core/basis/Text.h"
#include "core/basis/Uhr.h"
#include "core/draws/Datenpflege.h"
#include "desktop/Dialoge.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/widgets/Datumsfeld.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox* upDown(int nr, int min, int max, int vorgabe) {
    auto* s = new QSpinBox;
    s->setObjectName(QStringLiteral("UpDown%1").arg(nr));
    // The edit beside the up-down keeps its designed name.
    if (auto* e = s->findChild<QLineEdit*>()) e->setObjectName(QStringLiteral("Edit%1").arg(nr));
    s->setRange(min, max);
    s->setValue(vorgabe);
    return s;
}

QLineEdit* ziffer(const QString& name) {
    auto* e = new QLineEdit(QStringLiteral("1"));
    e->setObjectName(name);
    e->setMaxLength(1);
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]")), e));
    e->setAlignment(Qt::AlignCenter);
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("88")) + 12);
    return e;
}

QLabel* label(const QString& text) {
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(u("Zahlen der Ziehung eingeben"));
    setModal(true);

    DateTimePicker1 = new Datumsfeld;
    DateTimePicker1->setDate(Uhr::heute());
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateTimePicker1->setMinimumDate(QDate(1955, 10, 9));

    auto* zahlen = new QHBoxLayout;
    for (int i = 0; i < 6; ++i)
        zahlen->addWidget(m_zahlen[i] = upDown(i + 1, 1, 49, 49));
    zahlen->addSpacing(8);
    QLabel* zusatz = label(u("Z:"));
    zahlen->addWidget(zusatz);
    zahlen->addWidget(m_zahlen[6] = upDown(7, 1, 49, 49));
    Steuerelemente::beschriften(zusatz, m_zahlen[6]);
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &TForm3::zusatzzahlBegrenzen);
    zusatzzahlBegrenzen();
    QLabel* superzahl = label(u("S:"));
    zahlen->addWidget(superzahl);
    zahlen->addWidget(m_zahlen[7] = upDown(8, 0, 9, 9));
    Steuerelemente::beschriften(superzahl, m_zahlen[7]);

    auto* ziffern = new QGridLayout;
    ziffern->addWidget(label(u("Spiel 77:")), 0, 0);
    for (int i = 0; i < 7; ++i)
        ziffern->addWidget(m_spiel77[i] = ziffer(QStringLiteral("S77_%1").arg(i + 1)), 0, i + 1);
    ziffern->addWidget(label(u("Super 6:")), 1, 0);
    for (int i = 0; i < 6; ++i)
        ziffern->addWidget(m_super6[i] = ziffer(QStringLiteral("SS_%1").arg(i + 1)), 1, i + 1);
    ziffern->setColumnStretch(8, 1);

    auto* knoepfe = new QDialogButtonBox;
    QPushButton* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BitBtn2"));
    ok->setDefault(true);
    QPushButton* abbrechen =
        knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("BitBtn1"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &TForm3::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &TForm3::reject);

    auto* l = new QVBoxLayout(this);
    l->addWidget(DateTimePicker1, 0, Qt::AlignLeft);
    l->addLayout(zahlen);
    l->addLayout(ziffern);
    l->addWidget(knoepfe);
}

void TForm3::vorbelegen(const TZiehung& z) {
    setDatum(z.Datum);
    for (int i = 0; i < 6; ++i)
        m_zahlen[i]->setValue(z.Zahlen[i]);
    m_zahlen[6]->setValue(z.Zusatzzahl);
    m_zahlen[7]->setValue(z.Superzahl);
    for (int i = 0; i < 7; ++i)
        m_spiel77[i]->setText(z.Spiel77[i] <= 9 ? QString::number(z.Spiel77[i]) : QString());
    for (int i = 0; i < 6; ++i)
        m_super6[i]->setText(z.Super6[i] <= 9 ? QString::number(z.Super6[i]) : QString());
}

void TForm3::zusatzzahlBegrenzen() {
    // Drawings from 04.05.2013 on have no Zusatzzahl: the field holds 0, shown as "–".
    const auto b = Datenpflege::zusatzzahlBereich(Datum::ausQDate(DateTimePicker1->date()));
    QSpinBox* z = m_zahlen[6];
    z->setSpecialValueText(b.max == 0 ? u("–") : QString());
    z->setRange(b.min, b.max);
    z->setEnabled(b.max > 0);
}

void TForm3::setDatum(double datum) {
    DateTimePicker1->setDate(Datum::zuQDate(datum));
}

TZiehung TForm3::ziehung() const {
    TZiehung z;
    z.Datum = Datum::ausQDate(DateTimePicker1->date());
    for (int i = 0; i < 6; ++i)
        z.Zahlen[i] = static_cast<std::uint8_t>(m_zahlen[i]->value());
    z.Zusatzzahl = static_cast<std::uint8_t>(m_zahlen[6]->value());
    z.Superzahl = static_cast<std::uint8_t>(m_zahlen[7]->value());
    for (int i = 0; i < 7; ++i)
        z.Spiel77[i] = static_cast<std::uint8_t>(m_spiel77[i]->text().toInt());
    for (int i = 0; i < 6; ++i)
        z.Super6[i] = static_cast<std::uint8_t>(m_super6[i]->text().toInt());
    return z;
}

void TForm3::accept() {
    for (auto* e : m_spiel77)
        if (e->text().isEmpty())
            return Dialoge::fehler(this, windowTitle(),
                                   u("Jedes Feld von Spiel 77 braucht eine Ziffer."));
    for (auto* e : m_super6)
        if (e->text().isEmpty())
            return Dialoge::fehler(this, windowTitle(),
                                   u("Jedes Feld von Super 6 braucht eine Ziffer."));
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < i; ++j)
            if (m_zahlen[i]->value() == m_zahlen[j]->value())
                return Dialoge::fehler(
                    this, windowTitle(),
                    u("Die Zahl %1 steht zweimal in der Ziehung.").arg(m_zahlen[i]->value()));
    QDialog::accept();
}
