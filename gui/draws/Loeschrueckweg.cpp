#include "gui/draws/Loeschrueckweg.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QWidget>

Loeschrueckweg::Loeschrueckweg(QWidget* fenster, Anbindung a)
    : QObject(fenster), m_a(std::move(a)) {
    m_angebot = new QLabel(m_a.leiste ? static_cast<QWidget*>(m_a.leiste) : fenster);
    m_angebot->setObjectName(QStringLiteral("LoeschenRueckgaengig"));
    m_angebot->setTextFormat(Qt::RichText);
    m_angebot->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_angebot->hide();
    if (m_a.leiste) m_a.leiste->addPermanentWidget(m_angebot);
    connect(m_angebot, &QLabel::linkActivated, this, &Loeschrueckweg::rueckgaengig);

    // An edit field's own Ctrl+Z comes first; everywhere else it undoes the deletion.
    m_taste = new QAction(fenster);
    m_taste->setShortcut(QKeySequence::Undo);
    m_taste->setShortcutContext(Qt::WindowShortcut);
    m_taste->setEnabled(false);
    fenster->addAction(m_taste);
    connect(m_taste, &QAction::triggered, this, &Loeschrueckweg::rueckgaengig);

    // An atomic rewrite puts a new file in place: the folder is watched as well.
    connect(&m_waechter, &QFileSystemWatcher::fileChanged, this, &Loeschrueckweg::pruefen);
    connect(&m_waechter, &QFileSystemWatcher::directoryChanged, this, &Loeschrueckweg::pruefen);
}

void Loeschrueckweg::anbieten(Datenpflege::Loeschung l) {
    if (l.geloescht <= 0) return;
    // A database changed in between (the watcher may not have said so yet) ends the
    // earlier ways back: their records no longer fit what the file holds.
    if (!m_stapel.empty() && m_stapel.back().nachher != l.vorher) verwerfen();
    m_stapel.push_back(std::move(l));
    const QString pfad = m_a.datenbankpfad();
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!m_waechter.directories().contains(ordner)) m_waechter.addPath(ordner);
    if (!m_waechter.files().contains(pfad)) m_waechter.addPath(pfad);
    angebotZeigen();
}

void Loeschrueckweg::angebotZeigen() {
    if (m_stapel.empty()) {
        m_angebot->hide();
        m_angebot->clear();
        m_taste->setEnabled(false);
        return;
    }
    const QString datum = Datum::text(m_stapel.back().datum);
    m_angebot->setText(u("Ziehung vom %1 gelöscht – <a href=\"rueckgaengig\">Rückgängig</a>")
                           .arg(datum.toHtmlEscaped()));
    m_angebot->setToolTip(u("Strg+Z stellt die Ziehung wieder her, bis die Datenbank sich "
                            "das nächste Mal ändert."));
    m_angebot->setVisible(m_a.leiste != nullptr);
    m_taste->setEnabled(true);
}

void Loeschrueckweg::verwerfen() {
    m_stapel.clear();
    if (!m_waechter.files().isEmpty()) m_waechter.removePaths(m_waechter.files());
    if (!m_waechter.directories().isEmpty()) m_waechter.removePaths(m_waechter.directories());
    angebotZeigen();
}

void Loeschrueckweg::pruefen() {
    if (m_stapel.empty()) return;
    const QString pfad = m_a.datenbankpfad();
    if (!Datenpflege::rueckgaengigMoeglich(Ziehungsdatei(pfad), m_stapel.back()))
        return verwerfen();
    // A file put in place by a rename is a new one to watch.
    if (!m_waechter.files().contains(pfad) && QFileInfo::exists(pfad)) m_waechter.addPath(pfad);
}

void Loeschrueckweg::rueckgaengig() {
    if (m_stapel.empty()) return;
    if (m_a.bereit && !m_a.bereit()) return;
    const Datenpflege::Loeschung l = std::move(m_stapel.back());
    m_stapel.pop_back();
    try {
        Datenpflege::rueckgaengig(Ziehungsdatei(m_a.datenbankpfad()), l);
    } catch (const Fehler& f) {
        verwerfen();
        if (m_a.fehler) m_a.fehler(f.text());
        return;
    }
    // The deletion below it left what the file holds again: it is offered next.
    angebotZeigen();
    if (m_stapel.empty()) verwerfen();
    if (m_a.zeigen) m_a.zeigen(l.datum);
    if (m_a.meldung) m_a.meldung(u("Ziehung vom %1 wiederhergestellt.").arg(Datum::text(l.datum)));
}
