#pragma once
// A folder of files replaced as a whole: the new tree is built beside the old one
// and takes its place in one step, so that a reader (nginx, a cache) sees either the
// old tree or the new one, never a mix, and a failed build leaves the old one as it
// was. Every write is checked; a full disk ends the build, it never commits a short
// or empty file.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

class Baumwechsel {
public:
    // ziel: the folder to replace (a symlink is followed: its target is replaced).
    // An existing folder is only replaced when it holds nothing but the names in
    // erlaubt, so a mistyped folder (a home folder) is never thrown away.
    Baumwechsel(const QString& ziel, QStringList erlaubt);
    ~Baumwechsel(); // removes the new tree unless it was switched in
    Baumwechsel(const Baumwechsel&) = delete;
    Baumwechsel& operator=(const Baumwechsel&) = delete;

    // Empty when the new tree could be started, else why not.
    const QString& fehler() const { return m_fehler; }
    // Writes a file of the new tree (relativ: "nginx/etag.map"); its folder is made.
    bool schreiben(const QString& relativ, const QByteArray& inhalt);
    // Brings everything written to the disk and puts the new tree in place of the old
    // one, which is then removed. Empty on success, else why not (the old tree stays).
    QString wechseln();

private:
    bool scheitern(const QString& text);
    QString abbrechen(const QString& text);

    QString m_ziel;
    QString m_neu;
    unsigned m_modus = 0755;
    QString m_fehler;
    bool m_gewechselt = false;
    QSet<QString> m_ordner; // the folders of the new tree made so far
};
