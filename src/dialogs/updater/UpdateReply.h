#pragma once

#include <QByteArray>
#include <QString>

// What the update server's answer to the version request means for this program. Only a
// reply with HTTP status 200 whose body is a version text counts; the versions compare as
// VersionText reads them (number by number, a part that one of them lacks counts as 0).
struct UpdateReply
{
    enum class Outcome {
        Newer,      // the server offers a newer version
        Same,       // the installed version is the published one
        Older,      // the installed version is newer than the published one
        BadStatus,  // the server answered with another status than 200
        NotVersion, // the body is no version text (an error page, garbage, empty)
        TooLarge,   // the body is far longer than a version text ever is
    };

    Outcome outcome = Outcome::NotVersion;
    // The published version as the window shows it ("7.8.1.2"); empty unless a version came.
    QString version;

    // A version text is a few dozen bytes; a longer body is no version and is not read on.
    static constexpr qint64 MaxBytes = 256;

    static UpdateReply evaluate(int httpStatus, const QByteArray& body, const QString& installed);
};
