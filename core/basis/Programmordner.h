#pragma once
// Where the program keeps its files. Normally the executable's folder (a build
// tree or an unpacked folder). An installed program (bin/ beside share/kugelwerk)
// or one in a folder it cannot write keeps everything it writes in the per-user
// data folder and finds the delivered read-only files (language files, images,
// sound, manual, the history of drawings) there first and then in the
// installation's data folder.
#include <QString>
#include <QStringList>

class Programmordner {
public:
    // ueberschreiben: the --folder option, empty when not given.
    static Programmordner bestimmen(const QString& exeOrdner, const QString& ueberschreiben = {});

    // The folder, always with a trailing separator.
    const QString& pfad() const { return m_pfad; }
    QString datei(const QString& name) const { return m_pfad + name; }

    // A delivered file: the first folder of the search list that has it, else the
    // path in the program folder.
    QString lieferdatei(const QString& name) const;
    const QStringList& suchordner() const { return m_suchordner; }

private:
    QString m_pfad;
    QStringList m_suchordner;
};
