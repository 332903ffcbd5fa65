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
    verwerfen();
    if (l.geloescht <= 0) return;
    const QString datum = Datum::text(l.datum);
    m_loeschung = std::move(l);
    const QString pfad = m_a.datenbankpfad();
    m_waechter.addPath(QFileInfo(pfad).absolutePath());
    m_waechter.addPath(pfad);
    m_angebot->setText(u("Ziehung vom %1 gelöscht – <a href=\"rueckgaengig\">Rückgängig</a>")
                           .arg(datum.toHtmlEscaped()));
    m_angebot->setToolTip(u("Strg+Z stellt die Ziehung wieder her, bis die Datenbank sich "
                            "das nächste Mal ändert."));
    m_angebot->setVisible(m_a.leiste != nullptr);
    m_taste->setEnabled(true);
}

void Loeschrueckweg::verwerfen() {
    m_loeschung.reset();
    if (!m_waechter.files().isEmpty()) m_waechter.removePaths(m_waechter.files());
    if (!m_waechter.directories().isEmpty()) m_waechter.removePaths(m_waechter.directories());
    m_angebot->hide();
    m_angebot->clear();
    m_taste->setEnabled(false);
}

void Loeschrueckweg::pruefen() {
    if (!m_loeschung) return;
    const QString pfad = m_a.datenbankpfad();
    if (!Datenpflege::rueckgaengigMoeglich(Ziehungsdatei(pfad), *m_loeschung)) return verwerfen();
    // A file put in place by a rename is a new one to watch.
    if (!m_waechter.files().contains(pfad) && QFileInfo::exists(pfad)) m_waechter.addPath(pfad);
}

void Loeschrueckweg::rueckgaengig() {
    if (!m_loeschung) return;
    if (m_a.bereit && !m_a.bereit()) return;
    const Datenpflege::Loeschung l = *m_loeschung;
    verwerfen();
    try {
        Datenpflege::rueckgaengig(Ziehungsdatei(m_a.datenbankpfad()), l);
    } catch (const Fehler& f) {
        if (m_a.fehler) m_a.fehler(f.text());
        return;
    }
    if (m_a.zeigen) m_a.zeigen(l.datum);
    if (m_a.meldung) m_a.meldung(u("Ziehung vom %1 wiederhergestellt.").arg(Datum::text(l.datum)));
}
