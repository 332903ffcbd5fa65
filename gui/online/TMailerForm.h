#pragma once
// The mail window "Velmars Kugelwerk Email-Client": a small SMTP sender that the
// tip mail fills with subject and text. Host, user, sender, recipient and CC are
// kept in the ini file among the user's settings; the password never is: it lives in the
// desktop's secret store, or is asked for when sending.
#include "core/model/Tippschein.h"
#include "platform/Smtp.h"

#include <QDialog>
#include <QFutureWatcher>
#include <atomic>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TMailerForm : public QDialog {
    Q_OBJECT
public:
    // ini: the settings file ($XDG_CONFIG_HOME/kugelwerk/kugelwerk.ini).
    explicit TMailerForm(QString ini, QWidget* parent = nullptr);
    ~TMailerForm() override;

    // The tip mail: subject and plain body from the sheet; auswertungsseite is the
    // address of the online evaluation page.
    // betreff and linkzeile: the subject (with "%1" for the date) and the line above
    // the link in the window's language; empty for the German texts.
    void tippmail(const Tippschein& schein, const QString& auswertungsseite, const QDate& heute,
                  const QString& betreff = {}, const QString& linkzeile = {});

    // "Text in HTML übernehmen"
    void Button1Click();
    // "..." : one existing file appended to the attachments
    void Button2Click();
    // "Send Mail"; while a mail goes out the same button cancels it.
    void SendClick();
    bool sendetGerade() const { return m_lauf != nullptr; }

    // What the window would send now (raises Fehler for invalid fields).
    Mail mail() const;

signals:
    // A send ended (for tests and the status bar): sent or not.
    void sendungBeendet(bool gesendet);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    void iniLesen();
    void iniSchreiben();
    void status(const QString& zeile);
    void fertig();
    QString konto() const;

    QString m_ini;
    QLineEdit* m_host;
    QLineEdit* m_user;
    QLineEdit* m_pass;
    QLineEdit* m_from;
    QLineEdit* m_to;
    QLineEdit* m_cc;
    QLineEdit* m_bcc;
    QLineEdit* m_fromName;
    QLineEdit* m_toName;
    QLineEdit* m_betreff;
    QCheckBox* m_bestaetigung;
    QCheckBox* m_nichtPruefen;
    QPlainTextEdit* m_text;
    QPlainTextEdit* m_html;
    QPlainTextEdit* m_anhaenge;
    QPlainTextEdit* m_status;
    QPushButton* m_senden;

    struct Lauf {
        std::atomic_bool abbrechen{false};
        QFutureWatcher<SmtpErgebnis> beobachter;
        bool passwortMerken = false;
    };
    std::unique_ptr<Lauf> m_lauf;
    bool m_schliessenNachLauf = false;
};
