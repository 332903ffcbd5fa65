#include "gui/online/TMailerForm.h"

#include "core/basis/Fehler.h"
#include "core/basis/Text.h"
#include "core/online/Tippmail.h"
#include "desktop/Dialoge.h"
#include "desktop/Erweiterung.h"
#include "desktop/Geheimnisse.h"
#include "gui/seiten/Steuerelemente.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

QLineEdit* feld(QWidget* eltern, const char* name, const QString& text = {}) {
    auto* e = new QLineEdit(text, eltern);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QPlainTextEdit* memo(QWidget* eltern, const char* name) {
    auto* m = new QPlainTextEdit(eltern);
    m->setObjectName(QString::fromLatin1(name));
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setTabChangesFocus(false);
    return m;
}

} // namespace

TMailerForm::TMailerForm(QString ini, QWidget* parent) : QDialog(parent), m_ini(std::move(ini)) {
    setObjectName(QStringLiteral("MailerForm"));
    setWindowTitle(u("Velmars Kugelwerk Email-Client"));
    auto* raster = new QGridLayout(this);
    auto* links = new QFormLayout;
    // Named labels: the language files find a control by its name.
    int labelNr = 0;
    const auto label = [this, &labelNr](const char* text) {
        auto* l = new QLabel(u(text), this);
        l->setObjectName(QStringLiteral("Label%1").arg(++labelNr));
        return l;
    };
    m_host = feld(this, "EditHost");
    m_host->setPlaceholderText(u("smtp.example.org:587"));
    m_user = feld(this, "EditUser");
    m_pass = feld(this, "EditPass");
    m_pass->setEchoMode(QLineEdit::Password);
    m_nichtPruefen = new QCheckBox(u("Zertifikat nicht prüfen"), this);
    m_nichtPruefen->setObjectName(QStringLiteral("CheckBoxZertifikat"));
    m_nichtPruefen->setToolTip(u("Nur für einen eigenen Server mit selbst ausgestelltem "
                                 "Zertifikat: die Verbindung bleibt verschlüsselt, aber wer am "
                                 "anderen Ende sitzt, wird nicht geprüft."));
    links->addRow(Steuerelemente::beschriften(label("Host (SMTP server)"), m_host), m_host);
    links->addRow(Steuerelemente::beschriften(label("Username"), m_user), m_user);
    links->addRow(Steuerelemente::beschriften(label("Password"), m_pass), m_pass);
    links->addRow(QString(), m_nichtPruefen);
    m_from = feld(this, "EditFrom");
    m_fromName = feld(this, "EditFromName", u("Velmar Software"));
    m_to = feld(this, "EditTo");
    m_toName = feld(this, "EditToName", u("Velmars Kugelwerk Tipp-Service"));
    m_cc = feld(this, "EditCC");
    m_bcc = feld(this, "EditBCC");
    links->addRow(Steuerelemente::beschriften(label("From-Email"), m_from), m_from);
    links->addRow(Steuerelemente::beschriften(label("From-Name"), m_fromName), m_fromName);
    links->addRow(Steuerelemente::beschriften(label("To-Email"), m_to), m_to);
    links->addRow(Steuerelemente::beschriften(label("To-Name"), m_toName), m_toName);
    links->addRow(Steuerelemente::beschriften(label("CC  ...  Kopie Empfänger"), m_cc), m_cc);
    links->addRow(Steuerelemente::beschriften(label("BCC  ...  Blind Kopie"), m_bcc), m_bcc);
    m_betreff = feld(this, "EditSubject", u("Bitte vergeben Sie einen Betreff für Ihre Nachricht"));
    links->addRow(Steuerelemente::beschriften(label("Betreff"), m_betreff), m_betreff);
    m_bestaetigung = new QCheckBox(u("Empfangsbestätigung"), this);
    m_bestaetigung->setObjectName(QStringLiteral("CheckBoxReceipt"));
    links->addRow(QString(), m_bestaetigung);
    raster->addLayout(links, 0, 0);

    auto* rechts = new QVBoxLayout;
    m_text = memo(this, "MemoText");
    m_html = memo(this, "MemoHtml");
    auto* html = new QPushButton(u("Text in HTML übernehmen"), this);
    html->setObjectName(QStringLiteral("Button1"));
    rechts->addWidget(label("Text"));
    rechts->addWidget(m_text, 2);
    rechts->addWidget(html);
    rechts->addWidget(label("HTML"));
    rechts->addWidget(m_html, 2);
    raster->addLayout(rechts, 0, 1);

    auto* unten = new QGridLayout;
    unten->addWidget(label("wählen sie Dateien welche als Anhang zu der Email gesendet "
                           "weren sollen"),
                     0, 0);
    auto* waehlen = new QPushButton(u("..."), this);
    waehlen->setObjectName(QStringLiteral("Button2"));
    unten->addWidget(waehlen, 0, 1);
    m_anhaenge = memo(this, "MemoAttach");
    m_anhaenge->setMaximumHeight(70);
    unten->addWidget(m_anhaenge, 1, 0, 1, 2);
    m_status = memo(this, "MemoStatus");
    m_status->setReadOnly(true);
    m_status->setPlainText(u("Status..."));
    m_status->setMaximumHeight(110);
    unten->addWidget(m_status, 2, 0, 1, 2);
    m_senden = new QPushButton(u("Send Mail"), this);
    m_senden->setObjectName(QStringLiteral("ButtonSend"));
    unten->addWidget(m_senden, 3, 1);
    raster->addLayout(unten, 1, 0, 1, 2);

    connect(html, &QPushButton::clicked, this, &TMailerForm::Button1Click);
    connect(waehlen, &QPushButton::clicked, this, &TMailerForm::Button2Click);
    connect(m_senden, &QPushButton::clicked, this, &TMailerForm::SendClick);
    resize(820, 600);
    iniLesen();
}

TMailerForm::~TMailerForm() {
    if (m_lauf) {
        m_lauf->abbrechen = true;
        m_lauf->beobachter.waitForFinished();
    }
}

void TMailerForm::iniLesen() {
    QSettings ini(m_ini, QSettings::IniFormat);
    m_host->setText(ini.value(QStringLiteral("SMTP/Host")).toString());
    m_user->setText(ini.value(QStringLiteral("SMTP/User")).toString());
    m_from->setText(ini.value(QStringLiteral("MAIL/From")).toString());
    m_to->setText(ini.value(QStringLiteral("MAIL/To")).toString());
    m_cc->setText(ini.value(QStringLiteral("MAIL/CC")).toString());
    // An older ini kept the password in plain text: it moves into the secret store
    // (or is dropped) and leaves the file at the next write.
    const QString alt = ini.value(QStringLiteral("SMTP/Pass")).toString();
    if (!alt.isEmpty()) {
        m_pass->setText(alt);
        Geheimnisse::speichern(konto(), alt);
    }
}

void TMailerForm::iniSchreiben() {
    QSettings ini(m_ini, QSettings::IniFormat);
    ini.setValue(QStringLiteral("SMTP/Host"), m_host->text());
    ini.setValue(QStringLiteral("SMTP/User"), m_user->text());
    ini.remove(QStringLiteral("SMTP/Pass"));
    ini.setValue(QStringLiteral("MAIL/From"), m_from->text());
    ini.setValue(QStringLiteral("MAIL/To"), m_to->text());
    ini.setValue(QStringLiteral("MAIL/CC"), m_cc->text());
    ini.sync();
}

QString TMailerForm::konto() const {
    if (m_user->text().trimmed().isEmpty()) return {};
    return m_user->text().trimmed() + QLatin1Char('@') + m_host->text().trimmed();
}

void TMailerForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (m_pass->text().isEmpty())
        if (const auto p = Geheimnisse::lesen(konto())) m_pass->setText(*p);
}

void TMailerForm::tippmail(const Tippschein& schein, const QString& seite, const QDate& heute,
                           const QString& betreff, const QString& linkzeile) {
    m_betreff->setText(betreff.isEmpty() ? Tippmail::betreff(heute)
                                         : Tippmail::betreff(heute, betreff));
    const QStringList zeilen = linkzeile.isEmpty() ? Tippmail::textzeilen(schein, seite)
                                                   : Tippmail::textzeilen(schein, seite, linkzeile);
    m_text->setPlainText(zeilen.join(QLatin1Char('\n')));
}

void TMailerForm::Button1Click() {
    m_html->setPlainText(Tippmail::htmlAusText(m_text->toPlainText()));
}

void TMailerForm::Button2Click() {
    const auto pfad = Dialoge::dateiOeffnen(this, u("Anhang wählen"), QString(), QString());
    if (!pfad || !QFileInfo(*pfad).isFile()) return;
    m_anhaenge->appendPlainText(QFileInfo(*pfad).absoluteFilePath());
}

Mail TMailerForm::mail() const {
    Mail m;
    m.von = {m_fromName->text(), m_from->text()};
    m.an = {m_toName->text(), m_to->text()};
    m.cc = m_cc->text();
    m.bcc = m_bcc->text();
    m.betreff = m_betreff->text();
    m.text = m_text->toPlainText();
    m.html = m_html->toPlainText();
    m.anhaenge = m_anhaenge->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    m.empfangsbestaetigung = m_bestaetigung->isChecked();
    return m;
}

void TMailerForm::status(const QString& zeile) {
    // The newest line on top, as the window always showed it.
    m_status->setPlainText(zeile + QLatin1Char('\n') + m_status->toPlainText());
}

void TMailerForm::SendClick() {
    if (m_lauf) {
        m_lauf->abbrechen = true;
        status(u("Status: Abbruch…"));
        return;
    }
    m_status->clear();
    Mime::Nachricht nachricht;
    try {
        nachricht = Mime::bauen(mail());
    } catch (const Fehler& f) {
        status(u("ERROR: ") + f.text());
        Dialoge::fehler(this, windowTitle(), f.text());
        return;
    }
    for (const auto& fehlt : nachricht.fehlendeAnhaenge)
        status(u("Status: Anhang nicht gefunden, wird nicht gesendet: ") + fehlt);
    SmtpZugang z;
    z.host = m_host->text().trimmed();
    z.benutzer = m_user->text().trimmed();
    z.passwort = m_pass->text();
    z.zertifikatNichtPruefen = m_nichtPruefen->isChecked();
    if (!z.benutzer.isEmpty() && z.passwort.isEmpty()) {
        bool ok = false;
        z.passwort = QInputDialog::getText(this, windowTitle(), u("Passwort für %1:").arg(konto()),
                                           QLineEdit::Password, QString(), &ok);
        if (!ok) return;
    }
    m_lauf = std::make_unique<Lauf>();
    m_lauf->passwortMerken = !z.benutzer.isEmpty();
    const QString passwort = z.passwort;
    // The button shows "Abbrechen" while the mail goes out and then its caption in the
    // language the window has.
    const QString senden = m_senden->text();
    connect(
        &m_lauf->beobachter, &QFutureWatcher<SmtpErgebnis>::finished, this,
        [this, passwort, senden] {
            const SmtpErgebnis e = m_lauf->beobachter.result();
            const bool merken = m_lauf->passwortMerken;
            // The watcher is the sender of this signal: it goes once the signal is over.
            QMetaObject::invokeMethod(
                this, [alt = m_lauf.release()] { delete alt; }, Qt::QueuedConnection);
            m_senden->setText(senden);
            for (const auto& [adresse, antwort] : e.abgelehnt)
                Dialoge::fehler(this, windowTitle(), u("ERROR:") + antwort);
            if (!e.gesendet) {
                status(u("ERROR: ") + e.fehler);
                if (!m_schliessenNachLauf) Dialoge::fehler(this, windowTitle(), e.fehler);
            } else if (merken && !Geheimnisse::speichern(konto(), passwort)) {
                status(
                    u("Status: Kein Schlüsselbund erreichbar – das Passwort wird nicht gespeichert "
                      "und beim nächsten Senden erfragt."));
            }
            emit sendungBeendet(e.gesendet);
            // The end of a sent mail's connection closes the window; a failed one stays
            // open to be corrected.
            if (e.gesendet || m_schliessenNachLauf) close();
        });
    m_senden->setText(u("Abbrechen"));
    const std::atomic_bool* abbrechen = &m_lauf->abbrechen;
    m_lauf->beobachter.setFuture(QtConcurrent::run([this, z, nachricht, abbrechen] {
        return Erweiterung::smtpSenden(
            z, nachricht,
            [this](const QString& zeile) {
                QMetaObject::invokeMethod(
                    this, [this, zeile] { status(u("Status: ") + zeile); }, Qt::QueuedConnection);
            },
            abbrechen);
    }));
}

void TMailerForm::closeEvent(QCloseEvent* e) {
    if (m_lauf) {
        // Closed while a mail goes out: cancel it, close once it is over.
        m_lauf->abbrechen = true;
        m_schliessenNachLauf = true;
        e->ignore();
        return;
    }
    m_schliessenNachLauf = false;
    iniSchreiben();
    QDialog::closeEvent(e);
}

void TMailerForm::done(int r) {
    if (m_lauf) {
        m_lauf->abbrechen = true;
        m_schliessenNachLauf = true;
        return;
    }
    iniSchreiben();
    QDialog::done(r);
}
