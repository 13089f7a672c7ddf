/*
 * Decides whether a link is long enough to shorten and whether it may be opened, and supplies the
 * messages for a refusal.
 */
#include "generation/content/LinkCheck.h"

#include <QCoreApplication>

bool LinkCheck::worthShortening(const QString& link)
{
    // A link of exactly ShortenMinimum characters already counts as long enough.
    return link.size() >= ShortenMinimum;
}

QString LinkCheck::tooShortTitle()
{
    return tr("URL zu kurz");
}

QString LinkCheck::tooShortMessage(qsizetype characters)
{
    return tr("Die von Ihnen eingegebene Adresse ist noch zu kurz, um diese effektiv zu kürzen "
              "(%1 Zeichen von min. %2 Zeichen).")
        .arg(characters)
        .arg(ShortenMinimum);
}

LinkCheck::Openable LinkCheck::openable(const QString& link)
{
    Openable result;
    const QUrl url(link.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
    const bool mail = scheme == QLatin1String("mailto") && !url.path().isEmpty();
    if (!url.isValid() || !(web || mail)) {
        result.error = tr("Geöffnet werden nur Links, die mit http://, https:// oder mailto: beginnen.");
        return result;
    }
    result.url = url;
    return result;
}

QString LinkCheck::refusedTitle()
{
    return tr("Link nicht geöffnet");
}
