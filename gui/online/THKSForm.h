#pragma once
// The script choice "Script für Zahlenübergabe auswählen!": the click-script
// template and the four parameters handed to the web robot.
#include "core/online/Klickskript.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;

class THKSForm : public QDialog {
    Q_OBJECT
public:
    // scriptordner: the folder "Script" of the program folder.
    THKSForm(QString scriptordner, QWidget* parent = nullptr);

    void werteSetzen(const Klickskript::Roboterwerte& w);
    // Folders whose templates the list offers after those of the folder "Script" (the
    // delivered ones).
    void setWeitereOrdner(const QStringList& ordner) { m_weitere = ordner; }
    // The chosen template and the parameters, with the closing rule applied.
    Klickskript::Roboterwerte werte() const;

    // On OK: looks for a newer version of the template on the script server and
    // calls fertig when done, whatever came of it; the dialog closes then.
    using Vorlagenabruf = std::function<void(const QString& vorlage, std::function<void()> fertig)>;
    void setVorlagenabruf(Vorlagenabruf abruf) { m_vorlageAktualisieren = std::move(abruf); }

    void BrowseClick();
    void OKClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QString m_ordner;
    QStringList m_weitere;
    QComboBox* m_skript;
    QLineEdit* m_zahl1;
    QLineEdit* m_zahl2;
    QLineEdit* m_text1;
    QLineEdit* m_text2;
    Vorlagenabruf m_vorlageAktualisieren;
};
