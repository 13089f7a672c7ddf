/*
 * Supplies fixed addresses and ready-made mail links as plain strings and keeps no state. The
 * longest path is ratingMail, which settles the language, composes subject and body as raw text
 * and leaves the encoding to mail. Anyone calling mail passes plain text too, because text encoded
 * beforehand would be encoded twice.
 */
#include "dialogs/about/AboutLinks.h"

#include <QRegularExpression>
#include <QUrl>

#include "app/App.h"
#include "dialogs/small/DialogText.h"

namespace AboutLinks {

QString developerSite()
{
    return QStringLiteral("https://www.veltrano.example");
}

QString supportMail()
{
    return QStringLiteral("support@veltrano.example");
}

QString infoPage()
{
    return QStringLiteral("https://notes.veltrano.example/VLNR/lagune");
}

QString frameworkSite()
{
    return QStringLiteral("https://www.qt.io");
}

QString newsletter()
{
    return App::WebAddress(QStringLiteral("KostenlosenNewsletter"));
}

QString codename()
{
    return QStringLiteral("Lagune");
}

QString version()
{
    // Before the application object exists there is no version to ask for; the result is then a
    // null string.
    const App* app = App::instance();
    if (!app)
        return {};
    return app->VersionNumbers();
}

QString number(double value)
{
    return QString::number(value, 'g', 15);
}

QString encode(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString mail(const QString& address, const QString& subject, const QString& body)
{
    QString link = QStringLiteral("mailto:") + address + QStringLiteral("?subject=") + encode(subject);
    // Null and empty differ here: a null body leaves the field out, while an empty but non-null
    // one still adds "&body=" with nothing after it.
    if (!body.isNull())
        link += QStringLiteral("&body=") + encode(body);
    return link;
}

QString ratingMail(const QString& language, double stars, const QString& message, bool publish)
{
    const QString code = DialogText::normalised(language);
    if (code.isEmpty())
        return {};
    const bool german = code == QLatin1String("DE");
    const QString crlf = QStringLiteral("\r\n");
    const QString consent = german ? (publish ? QStringLiteral("Anonymisierte Veröffentlichung genehmigt.")
                                              : QStringLiteral("KEINE VERÖFFENTLICHUNG"))
                                   : (publish ? QStringLiteral("Anonymized publication approved.")
                                              : QStringLiteral("NO PUBLICATION"));
    QString text = message;
    // The pair must stand first in the pattern. "a\r\nb" then matches once and keeps one line
    // break; with the single \r in front it would match twice and gain an empty line.
    text.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n|\u2028|\u2029")), crlf);
    const QString subject = (german ? QStringLiteral("Bewertung Veltrano (") : QStringLiteral("Rating Veltrano ("))
                            + number(stars) + QStringLiteral(" \u2B50\uFE0F)");
    const QString body = text + crlf + crlf + crlf
                         + (german ? QStringLiteral("Veröffentlichung: ") : QStringLiteral("Publication: ")) + consent
                         + crlf + QStringLiteral("Version: ") + version() + crlf + QStringLiteral("System: ")
                         + App::SystemName() + crlf + (german ? QStringLiteral("Sterne: ") : QStringLiteral("Stars: "))
                         + number(stars);
    return mail(supportMail(), subject, body);
}

} // namespace AboutLinks
