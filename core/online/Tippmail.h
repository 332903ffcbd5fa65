#pragma once
// The content of the tip mail: subject, body lines and the link under which the
// rows can be evaluated online; and the HTML version of a plain body.
#include "core/model/Tippschein.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace Tippmail {

// The evaluation page of the local kugelwerk-server; a setting on "Internet-Optionen".
inline constexpr const char* Auswertungsseite = "http://127.0.0.1:8049/auswerten.asp";

// vorlage: the subject with "%1" for the date (the message of the chosen language).
QString betreff(const QDate& heute,
                const QString& vorlage = QStringLiteral("Velmar Kugelwerk Tipp vom %1"));

// The page followed by "?Z1_1=…&Z1_2=…&…&Z14_6=…" over all 14 rows, empty fields
// with empty values; the values stand as the fields hold them (numbers only).
QString auswertungslink(const QString& seite, const Tippschein& schein);

// The rows whose first field is filled, each as its six texts joined by ",";
// then two lines of one blank, "Web-Link für Online Auswertung:" and the link.
QStringList
textzeilen(const Tippschein& schein, const QString& seite,
           const QString& linkzeile = QStringLiteral("Web-Link für Online Auswertung:"));

// "Text in HTML übernehmen": "<html><body>" + text + "</body></html>", every line
// feed followed by "<br>", every blank by "&nbsp;". "<", ">" and "&" of the text
// come out as text, never as markup.
QString htmlAusText(const QString& text);

} // namespace Tippmail
