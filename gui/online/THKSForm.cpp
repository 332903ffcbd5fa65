#include "gui/online/THKSForm.h"

#include "core/basis/Text.h"
#include "desktop/Dialoge.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

THKSForm::THKSForm(QString scriptordner, QWidget* parent)
    : QDialog(parent), m_ordner(std::move(scriptordner)) {
    setObjectName(QStringLiteral("HKSForm"));
    setWindowTitle(u("Script für Zahlenübergabe auswählen!"));
    auto* l = new QVBoxLayout(this);
    auto* titel = new QLabel(u("Velmars Click-Script File"), this);
    titel->setObjectName(QStringLiteral("Label1"));
    l->addWidget(titel);
    auto* zeile = new QHBoxLayout;
    m_skript = new QComboBox(this);
    m_skript->setObjectName(QStringLiteral("ComboBox1"));
    m_skript->setEditable(true);
    m_skript->setMinimumWidth(380);
    auto* suchen = new QPushButton(u("..."), this);
    suchen->setObjectName(QStringLiteral("SpeedButton1"));
    zeile->addWidget(m_skript, 1);
    zeile->addWidget(suchen);
    l->addLayout(zeile);
    auto* parameter = new QLabel(u("Parameter "), this);
    parameter->setObjectName(QStringLiteral("Label2"));
    l->addWidget(parameter);
    auto* f = new QFormLayout;
    const auto feld = [this, f](const char* name, const char* text) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        f->addRow(QString::fromLatin1(text), e);
        return e;
    };
    m_zahl1 = feld("Edit1", "ZAHL1");
    m_zahl2 = feld("Edit2", "ZAHL2");
    m_text1 = feld("Edit3", "TEXT1");
    m_text2 = feld("Edit4", "TEXT2");
    m_text1->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    m_text2->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    l->addLayout(f);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BitBtn1"));
    knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BitBtn2"));
    l->addWidget(knoepfe);
    connect(suchen, &QPushButton::clicked, this, &THKSForm::BrowseClick);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &THKSForm::OKClick);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void THKSForm::werteSetzen(const Klickskript::Roboterwerte& w) {
    m_skript->setEditText(w.skript);
    m_zahl1->setText(w.zahl1);
    m_text1->setText(w.text1);
    m_zahl2->setText(w.zahl2);
    m_text2->setText(w.text2);
}

Klickskript::Roboterwerte THKSForm::werte() const {
    // ZAHL2 is optional for a script (the delivered one logs in with ZAHL1 and TEXT1):
    // an empty one is handed on as empty, never as a number the player did not give.
    const auto null = [](const QString& t) { return t.isEmpty() ? QStringLiteral("0") : t; };
    return {m_skript->currentText().trimmed(), null(m_zahl1->text()), m_text1->text(),
            m_zahl2->text(), m_text2->text()};
}

void THKSForm::showEvent(QShowEvent* e) {
    const QString text = m_skript->currentText();
    m_skript->clear();
    const QStringList gefunden = Klickskript::vorlagen(QStringList{m_ordner} + m_weitere);
    m_skript->addItems(gefunden);
    m_skript->setEditText(text.isEmpty() && !gefunden.isEmpty() ? gefunden.last() : text);
    QDialog::showEvent(e);
}

void THKSForm::BrowseClick() {
    if (const auto p = Dialoge::dateiOeffnen(this, windowTitle(), m_ordner,
                                             Dialoge::filter(Klickskript::Filter)))
        m_skript->setEditText(*p);
}

void THKSForm::OKClick() {
    if (!m_vorlageAktualisieren) {
        accept();
        return;
    }
    setEnabled(false);
    m_vorlageAktualisieren(m_skript->currentText().trimmed(), [this] {
        setEnabled(true);
        accept();
    });
}

void THKSForm::done(int r) {
    // An empty ZAHL1 becomes "0" whichever way the dialog ends.
    if (m_zahl1->text().isEmpty()) m_zahl1->setText(QStringLiteral("0"));
    QDialog::done(r);
}
