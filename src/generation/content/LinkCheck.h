#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

// The pure parts of the link page's icons and of the test buttons: whether a link is long
// enough to shorten, and whether a text may be handed to the browser.
class LinkCheck
{
    Q_DECLARE_TR_FUNCTIONS(LinkCheck)

public:
    // Shorter links gain nothing from the shortener.
    static constexpr int ShortenMinimum = 25;

    static bool worthShortening(const QString& link);
    static QString tooShortTitle();                       // "URL zu kurz"
    static QString tooShortMessage(qsizetype characters); // "… (24 Zeichen von min. 25 Zeichen)."

    struct Openable
    {
        QUrl url;      // valid when the link may be opened
        QString error; // message for the user; empty when it may
        bool ok() const { return error.isEmpty(); }
    };
    // Only http, https and mailto links are opened: a pasted text must not start a program
    // or open a local file. Nothing is opened here.
    static Openable openable(const QString& link);
    static QString refusedTitle(); // "Link nicht geöffnet"
};
