#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "generation/LocalText.h"

// One template of the link page: the beginning of a link that the user completes by hand.
struct LinkTemplate
{
    QString row;          // the combo row that picks it
    QString link;         // written into the link field; null for the one row that writes nothing
    bool test = false;    // which of the link icons the row shows: open in the browser,
    bool shorten = false; // shorten,
    bool save = false;    // keep in the saved links
    LocalText help;       // what to add, as markup of the help label, in both languages

    bool writesLink() const { return !link.isNull(); }
    // The scheme of the link in lower case ("https", "tel", "smsto"); empty without a link.
    QString scheme() const;
};

// The 49 templates of the link page, in the order of the combo box (alphabetical without
// regard to case), and the checks of a link the user wants to open.
class LinkTemplates
{
public:
    static const QList<LinkTemplate>& all();
    static QStringList rows();
    // The row of the plain web address, selected when the page is made.
    static int internetRow();
    // The template whose row text equals `row` without regard to case; nullptr for none.
    static const LinkTemplate* find(const QString& row);

    // The help text of `language` ("DE" or "EN", in any case); null for any other code, so
    // that the caller keeps the text it shows.
    static QString helpText(const LinkTemplate& link, const QString& language);

    // The schemes the templates write, in lower case and once each.
    static QStringList schemes();

    // Whether the link test may hand `link` to the browser: web and mail links, and the
    // schemes of the templates (phone, SMS, FaceTime, app store, messengers), each with
    // something after the scheme. A local file, a bare path or any other handler is refused,
    // so free text can never start a program or open a file.
    // An invalid address when the link is refused.
    static QUrl openable(const QString& link);
};
