#include "core/online/Tippmail.h"

namespace Tippmail {

QString betreff(const QDate& heute, const QString& vorlage) {
    return QString(vorlage).replace(QLatin1String("%1"),
                                    heute.toString(QStringLiteral("dd.MM.yyyy")));
}

QString auswertungslink(const QString& seite, const Tippschein& schein) {
    QStringList paare;
    for (int r = 1; r <= Tippschein::Reihen; ++r)
        for (int k = 1; k <= Tippschein::Felder; ++k)
            paare << QStringLiteral("Z%1_%2=").arg(r).arg(k) + schein.text(r, k);
    return seite + QLatin1Char('?') + paare.join(QLatin1Char('&'));
}

QStringList textzeilen(const Tippschein& schein, const QString& seite, const QString& linkzeile) {
    QStringList zeilen;
    for (int r = 1; r <= Tippschein::Reihen; ++r) {
        if (schein.ersteFeldLeer(r)) continue;
        QStringList t;
        for (const auto& x : schein.texte(r))
            t << x;
        zeilen << t.join(QLatin1Char(','));
    }
    zeilen << QStringLiteral(" ") << QStringLiteral(" ") << linkzeile
           << auswertungslink(seite, schein);
    return zeilen;
}

QString htmlAusText(const QString& text) {
    QString html = text.toHtmlEscaped();
    // toHtmlEscaped also turns '"' into "&quot;"; in element content a quote is text
    // as it is, so keep it readable.
    html.replace(QLatin1String("&quot;"), QLatin1String("\""));
    html.replace(QLatin1Char('\n'), QLatin1String("\n<br>"));
    html.replace(QLatin1Char(' '), QLatin1String(" &nbsp;"));
    return QStringLiteral("<html><body>") + html + QStringLiteral("</body></html>");
}

} // namespace Tippmail
