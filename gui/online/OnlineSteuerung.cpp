#include "gui/online/OnlineSteuerung.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Job.h"
#include "core/basis/Text.h"
#include "core/basis/Uhr.h"
#include "core/online/Tippmail.h"
#include "core/tipfiles/Tippdatei.h"
#include "desktop/Dialoge.h"
#include "desktop/Erweiterung.h"
#include "desktop/Geheimnisse.h"
#include "gui/online/THKSForm.h"
#include "gui/online/TMailerForm.h"
#include "gui/seiten/Seiten.h"
#include "gui/shared/Einstellungsabgleich.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Jobkoordinator.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/Tippscheinmodell.h"
#include "platform/Einstellungsdatei.h"
#include "platform/Http.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr const char* Lokal = "http://127.0.0.1:8049";

// The wait before the second link, as a job: the shared stop button cancels it.
class Zweitlink : public Job {
public:
    Zweitlink(int sekunden, std::function<void(int)> anzeigen, std::function<void()> oeffnen,
              QObject* eltern)
        : Job(eltern), m_rest(sekunden), m_anzeigen(std::move(anzeigen)),
          m_oeffnen(std::move(oeffnen)) {
        m_takt.setInterval(1000);
        connect(&m_takt, &QTimer::timeout, this, [this] {
            if (--m_rest > 0) return m_anzeigen(m_rest);
            m_takt.stop();
            m_oeffnen();
            abschliessen(true);
        });
    }
    void starten() override {
        m_anzeigen(m_rest);
        m_takt.start();
    }
    void stoppen() override {
        m_takt.stop();
        abschliessen(false, u("Der zweite Link (Tipps 13 und 14) wurde nicht geöffnet."));
    }

private:
    int m_rest;
    QTimer m_takt;
    std::function<void(int)> m_anzeigen;
    std::function<void()> m_oeffnen;
};

// Until the print dialog's online layout is wired in: the choices of the hand-over
// in a small dialog. Closing it hands nothing over.
std::optional<Abgabeeingabe> einfacheAbgabe(QWidget* eltern, const Abgabeeingabe& vorgabe) {
    QDialog d(eltern);
    d.setObjectName(QStringLiteral("Form5"));
    d.setWindowTitle(u("Lottoschein Online Abgabe"));
    auto* l = new QVBoxLayout(&d);
    const auto box = [&](const char* name, const char* text, bool an) {
        auto* b = new QCheckBox(u(text), &d);
        b->setObjectName(QString::fromLatin1(name));
        b->setChecked(an);
        l->addWidget(b);
        return b;
    };
    const Abgabeauswahl& a = vorgabe.auswahl;
    QCheckBox* sa = box("CheckBox1", "Samstag", a.samstag);
    QCheckBox* mi = box("CheckBox2", "Mittwoch", a.mittwoch);
    QCheckBox* s77 = box("CheckBox3", "Spiel 77", a.spiel77);
    QCheckBox* s6 = box("CheckBox4", "Super 6", a.super6);
    QCheckBox* gs = box("CheckBox5", "Glücksspirale", a.glueck);
    auto* f = new QFormLayout;
    auto* los = new QLineEdit(a.losnr, &d);
    los->setObjectName(QStringLiteral("Losnummer"));
    los->setInputMask(QStringLiteral("9999999"));
    f->addRow(u("Losnummer"), los);
    l->addLayout(f);
    auto* k = new QDialogButtonBox(&d);
    int wahl = -1;
    for (const auto& [name, text, nr] : {std::tuple{"Warenkorb", "Warenkorb", 1},
                                         {"Klickmeister", "Klickmeister", 2},
                                         {"Tippdatei", "Übergabedatei", 0}}) {
        QPushButton* b = k->addButton(u(text), QDialogButtonBox::AcceptRole);
        b->setObjectName(QString::fromLatin1(name));
        QObject::connect(b, &QPushButton::clicked, &d, [&d, &wahl, n = nr] {
            wahl = n;
            d.accept();
        });
    }
    k->addButton(QDialogButtonBox::Cancel);
    QObject::connect(k, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(k);
    if (d.exec() != QDialog::Accepted || wahl < 0) return std::nullopt;
    return Abgabeeingabe{{sa->isChecked(), mi->isChecked(), s77->isChecked(), s6->isChecked(),
                          gs->isChecked(), los->text()},
                         wahl};
}

} // namespace

OnlineSteuerung::OnlineSteuerung(Fensterkontext& kontext)
    : QObject(kontext.hauptfenster()), fk(kontext) {
    setObjectName(QStringLiteral("OnlineSteuerung"));
    m_oeffnen = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    m_roboterStarten = [](const QString& programm, const QStringList& argumente) {
        return QProcess::startDetached(programm, argumente, QString());
    };
    m_benutzerspeicher = [this]() -> Einstellungsspeicher& {
        if (!m_benutzer)
            m_benutzer = std::make_unique<Einstellungsdatei>(Einstellungsdatei::benutzerpfad());
        return *m_benutzer;
    };
    m_systemspeicher = [this]() -> const Einstellungsspeicher& {
        if (!m_system)
            m_system = std::make_unique<Einstellungsdatei>(Einstellungsdatei::systemweit());
        return *m_system;
    };
    fk.spaeterBauen([this] { mailfenster(); });
    // The menu entry "Abgeben" clicks OnlineTipp.
    const SeiteLottotipp& l = fk.seiten().lottotipp;
    connect(l.OnlineTipp, &QAbstractButton::clicked, this, &OnlineSteuerung::OnlineTippClick);
    connect(l.SpeedButton16, &QAbstractButton::clicked, this, &OnlineSteuerung::SpeedButton16Click);
}

OnlineSteuerung::~OnlineSteuerung() = default;

TMailerForm* OnlineSteuerung::mailfenster() {
    if (m_mail) return m_mail;
    // The mail window's settings live with the user's other settings; older versions kept
    // them in the program folder.
    const QString ini = Einstellungsdatei::benutzerdatei(
        u("kugelwerk.ini"),
        fk.programmordner().datei(
            QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + u(".ini")));
    m_mail = new TMailerForm(ini, fk.dialogeltern());
    fk.sprache().fensterAnwenden(m_mail);
    // A sent mail closes its window: the main window says that it went out.
    connect(m_mail, &TMailerForm::sendungBeendet, this, [this](bool gesendet) {
        if (!gesendet) return;
        QString an;
        try {
            an = m_mail->mail().an.adresse;
        } catch (const Fehler&) {
        }
        fk.panel1(an.isEmpty() ? u("Die E-Mail wurde gesendet.")
                               : u("Die E-Mail an %1 wurde gesendet.").arg(an));
    });
    return m_mail;
}

QString OnlineSteuerung::adresse(const char* feld, const QString& vorgabe) const {
    const auto* e = fk.ctl<QLineEdit>(QString::fromLatin1(feld));
    QString t = e ? e->text().trimmed() : QString();
    while (t.endsWith(QLatin1Char('/')))
        t.chop(1);
    return t.isEmpty() ? vorgabe : t;
}

Partnerlink OnlineSteuerung::partnerlink() const {
    Partnerlink p;
    p.host = adresse("PartnerhostEdit", u(Lokal));
    p.portal = adresse("PortalEdit", u(Lokal));
    if (const auto* e = fk.ctl<QLineEdit>(QStringLiteral("PartnerwerteEdit")))
        p.werteSetzen(e->text());
    return p;
}

void OnlineSteuerung::OnlineTippClick() {
    if (m_countdown) {
        fk.panel2(u("Der zweite Link wartet noch; Stopp bricht ihn ab."));
        return;
    }
    Spielstand& st = fk.stand();
    // Unset, the print dialog in its online layout asks, or a small dialog of ours.
    if (!m_abgabedialog && fk.druckabgabe().abgeben()) return;
    Abgabeeingabe vorgabe;
    vorgabe.auswahl = {true, true, st.spiel77Ja(), st.super6Ja(), false, st.losnr()};
    const auto e =
        m_abgabedialog ? m_abgabedialog(vorgabe) : einfacheAbgabe(fk.dialogeltern(), vorgabe);
    if (!e) return;
    st.setzeLosnr(e->auswahl.losnr);
    st.setzeSpiele(e->auswahl.spiel77, e->auswahl.super6, e->auswahl.glueck);
    // The hand-over's choices are stored at once, not only at shut-down.
    fk.einstellungen().abgabewahlSpeichern(e->auswahl.losnr, e->auswahl.spiel77, e->auswahl.super6,
                                           e->auswahl.glueck);
    SpeedButton17Click(e->uebergabe, e->auswahl);
}

void OnlineSteuerung::SpeedButton17Click(int uebergabe, const Abgabeauswahl& auswahl) {
    switch (uebergabe) {
    case 0:
        if (!Tippdatei::OnlineSpielClick(fk.programmordner(), Uhr::heuteTag(),
                                         fk.tippschein().schein(), auswahl.losnr.right(1)))
            fk.panel2(u("Die Übergabedatei konnte nicht geschrieben werden."));
        break;
    case 1:
        portallink(auswahl);
        break;
    default:
        AutoWebScript(auswahl);
        break;
    }
}

void OnlineSteuerung::portallink(const Abgabeauswahl& auswahl) {
    HttpEinstellungen h;
    h.proxyHost = adresse("ProxyHostEdit", QString());
    if (!h.proxyHost.isEmpty()) {
        bool ok = false;
        const int port = adresse("ProxyPortEdit", u("80")).toInt(&ok);
        if (!ok || port < 1 || port > 65535) {
            Dialoge::fehler(fk.dialogeltern(), fk.titel(),
                            u("Der Proxy-Port muss eine Zahl von 1 bis 65535 sein."));
            return;
        }
        h.proxyPort = quint16(port);
    }
    // The link server answers a short line; anything large is no link.
    h.hoechstgroesse = 64 * 1024;
    delete m_http;
    m_http = Erweiterung::http(h, this);
    if (!m_http) return Dialoge::fehler(fk.dialogeltern(), fk.titel(), Erweiterung::fehler());
    const int n = std::clamp(fk.optionen().upDown(8), 1, Tippschein::Reihen);
    const Tippschein schein = fk.tippschein().schein();
    const Partnerlink partner = partnerlink();
    fk.panel1(u("Frage den Link-Server…"));
    m_http->abrufen(adresse("LinkserverEdit", u(Lokal)) + Portallink::linkserverPfad(n),
                    [this, n, schein, partner, auswahl](const Abrufergebnis& e) {
                        fk.panel1(QString());
                        const auto a = Portallink::linkserverAuswerten(e, partner.basislink());
                        using Art = Portallink::Linkserverantwort::Art;
                        if (a.art == Art::Mitteilung) return mitteilungZeigen(a.text);
                        if (a.art == Art::Fehler)
                            return Dialoge::fehler(fk.dialogeltern(), fk.titel(), a.text);
                        QStringList links;
                        try {
                            links = Portallink::links(a.text, schein, n, auswahl,
                                                      partner.partnernummer);
                        } catch (const Fehler& f) {
                            return Dialoge::fehler(fk.dialogeltern(), fk.titel(), f.text());
                        }
                        linkOeffnen(links.first());
                        if (links.size() < 2) return;
                        auto* job = new Zweitlink(
                            m_wartezeit,
                            [this](int rest) {
                                fk.panel1(u("Zweiter Link (Tipps 13 und 14) in %1 s – "
                                            "Stopp bricht ab")
                                              .arg(rest));
                            },
                            [this, zweiter = links[1]] {
                                fk.panel1(QString());
                                linkOeffnen(zweiter);
                            },
                            this);
                        connect(job, &Job::abgeschlossen, this, [this](Job* j) {
                            m_countdown = nullptr;
                            if (!j->erfolgreich()) fk.panel1(j->meldung());
                        });
                        m_countdown = job;
                        // The coordinator owns the job from here (and deletes a refused one).
                        if (!fk.jobs().beginnen(job, nullptr, u("Stoppen"))) {
                            // Another job runs: no countdown to stop, the link opens now.
                            m_countdown = nullptr;
                            linkOeffnen(links[1]);
                        }
                    });
}

void OnlineSteuerung::linkOeffnen(const QString& link) {
    const bool seite = [this] {
        const auto* b = fk.ctl<QCheckBox>(QStringLiteral("CheckBox21"));
        return b && b->isChecked();
    }();
    if (seite) {
        const QString pfad = fk.programmordner().datei(u("tipp.htm"));
        try {
            Dateien::atomarSchreiben(pfad, Portallink::linkseite(link));
        } catch (const Fehler& f) {
            Dialoge::fehler(fk.dialogeltern(), fk.titel(), f.text());
            return;
        }
        m_oeffnen(QUrl::fromLocalFile(pfad));
        return;
    }
    m_oeffnen(QUrl(link, QUrl::StrictMode));
    fk.panel2(u("Öffnet sich das Portal nicht, schalten Sie auf \"Internet-Optionen\" "
                "\"Linkseite aktivieren\" ein."));
}

void OnlineSteuerung::mitteilungZeigen(const QString& text) {
    // The notice comes from outside: shown as plain text in a window of ours, never
    // as a page in the browser.
    auto* d = new QDialog(fk.dialogeltern());
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setObjectName(QStringLiteral("Mitteilung"));
    d->setWindowTitle(u("Mitteilung"));
    auto* l = new QVBoxLayout(d);
    auto* t = new QPlainTextEdit(d);
    t->setObjectName(QStringLiteral("MitteilungText"));
    t->setReadOnly(true);
    t->setPlainText(QTextDocumentFragment::fromHtml(text.left(64 * 1024)).toPlainText().trimmed());
    l->addWidget(t);
    auto* k = new QDialogButtonBox(QDialogButtonBox::Close, d);
    connect(k, &QDialogButtonBox::rejected, d, &QDialog::close);
    l->addWidget(k);
    d->resize(480, 300);
    d->show();
}

void OnlineSteuerung::AutoWebScript(const Abgabeauswahl& auswahl) {
    const Programmordner& ordner = fk.programmordner();
    Einstellungsspeicher& speicher = m_benutzerspeicher();
    const auto roboter =
        Klickskript::roboterFinden(speicher, m_systemspeicher(), ordner.pfad(),
                                   [](const QString& p) { return QFileInfo(p).isFile(); });
    if (!roboter || !QFileInfo(*roboter).isFile()) {
        if (Dialoge::frage(fk.dialogeltern(), u("Klickmeister jetzt installieren?"),
                           u("Velmars Klickmeister installieren?")))
            m_oeffnen(QUrl(QString::fromLatin1("http://www.velmar-software.de/klickmeister")));
        return;
    }
    Klickskript::Roboterwerte werte = Klickskript::roboterwerteLesen(speicher);
    // The texts live in the secret store; clear ones of an older version move there.
    for (auto [name, text] :
         {std::pair{"LottoText1", &werte.text1}, std::pair{"LottoText2", &werte.text2}}) {
        const QString n = QString::fromLatin1(name);
        if (!text->isEmpty()) Geheimnisse::roboterSpeichern(n, *text);
        if (const auto g = Geheimnisse::roboterLesen(n); g && text->isEmpty()) *text = *g;
    }
    if (werte.skript.isEmpty()) werte.skript = Klickskript::vorgabevorlage(ordner);
    const QStringList skriptordner = Klickskript::vorlagenordner(ordner);
    THKSForm d(skriptordner.first(), fk.dialogeltern());
    d.setWeitereOrdner(skriptordner.mid(1));
    d.werteSetzen(werte);
    d.setVorlagenabruf([this](const QString& v, std::function<void()> fertig) {
        vorlageAktualisieren(v, std::move(fertig));
    });
    if (d.exec() != QDialog::Accepted) return;
    werte = d.werte();
    try {
        Geheimnisse::roboterSpeichern(QStringLiteral("LottoText1"), werte.text1);
        Geheimnisse::roboterSpeichern(QStringLiteral("LottoText2"), werte.text2);
        Klickskript::roboterwerteSchreiben(speicher, werte);
        const QString vorlage = Klickskript::vorlageLesen(werte.skript);
        const Tippschein schein = fk.tippschein().schein();
        const double heute = Uhr::heuteTag();
        const QString gefuellt = Klickskript::fuellen(
            vorlage, schein, auswahl,
            [&] {
                Tippdatei::OnlineSpielClick(ordner, heute, schein, auswahl.losnr.right(1));
                return QDir::toNativeSeparators(Tippdatei::uebergabePfad(ordner, heute));
            },
            adresse("PortalEdit", QString()));
        const QString ziel = Klickskript::skriptPfad(ordner, heute);
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        Dateien::atomarSchreiben(ziel, gefuellt.toUtf8());
        m_roboterStarten(*roboter, Klickskript::roboterArgumente(ziel, werte.zahl1, werte.text1,
                                                                 werte.zahl2, werte.text2));
    } catch (const Fehler& f) {
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), f.text());
    }
}

void OnlineSteuerung::vorlageAktualisieren(const QString& vorlage, std::function<void()> fertig) {
    const QString server = adresse("SkriptserverEdit", u(Lokal));
    const QUrl url(server);
    const QString host = url.host().toLower();
    // Templates come only over a verified https connection or from the local server.
    const bool erlaubt = url.scheme() == QLatin1String("https") ||
                         (url.scheme() == QLatin1String("http") &&
                          (host == QLatin1String("127.0.0.1") ||
                           host == QLatin1String("localhost") || host == QLatin1String("::1")));
    const auto name = Klickskript::servername(vorlage);
    const QFileInfo lokal(vorlage);
    if (!erlaubt || !name || !lokal.isFile()) return fertig();
    HttpEinstellungen h;
    h.hoechstgroesse = Klickskript::Hoechstgroesse;
    auto* http = Erweiterung::http(h, this);
    if (!http) return fertig();
    http->abrufen(server + u("/scripts/") + *name,
                  [this, http, vorlage, fertig = std::move(fertig)](const Abrufergebnis& e) {
                      // Every failure of this check is silent: the local template stays.
                      if (e.antwort() && e.status == 200 && e.geaendert.isValid() &&
                          Klickskript::istTextvorlage(e.inhalt) &&
                          QFileInfo(vorlage).lastModified() < e.geaendert) {
                          try {
                              Dateien::atomarSchreiben(vorlage, e.inhalt);
                          } catch (const Fehler&) {
                          }
                      }
                      // Not inside its own answer: once the answer is over.
                      QTimer::singleShot(0, this, [http] { delete http; });
                      fertig();
                  });
}

void OnlineSteuerung::SpeedButton16Click() {
    mailfenster()->tippmail(
        fk.tippschein().schein(),
        adresse("AuswertungEdit", QString::fromLatin1(Tippmail::Auswertungsseite)), Uhr::heute(),
        fk.meldung(Meldung::Mailbetreff), fk.meldung(Meldung::MailLinkzeile));
    m_mail->exec();
}
