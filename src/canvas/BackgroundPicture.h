#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

class QIODevice;

// Pictures that come from outside to become the designer's background: a downloaded
// online picture or a local file. Each is decoded by Qt's image reader restricted to the
// formats that source may hold, with a cap on its pixel count, and never trusted further:
// a picture that does not decode is a clear failure, nothing else happens with the bytes.
class BackgroundPicture
{
    Q_DECLARE_TR_FUNCTIONS(BackgroundPicture)

public:
    struct Result
    {
        QImage picture; // null on failure
        QString error;  // for the user; empty on success
        bool ok() const { return !picture.isNull(); }
    };

    // The formats of the online library (WebP, and PNG and JPEG besides).
    static QStringList onlineFormats();
    // The formats the local-picture dialog offers: JPEG, PNG, WebP, BMP, TIFF.
    static QStringList localFormats();

    static Result decode(const QByteArray& bytes, const QStringList& formats);
    static Result fromFile(const QString& path);

    // Largest body a download may have, and longest it may take as a whole.
    static constexpr qint64 MaxDownloadBytes = 20 * 1024 * 1024;
    static inline int DownloadTimeoutMs = 10000;

    // Only https, or http to this machine (a local test server), is fetched.
    static bool addressAllowed(const QUrl& address);

private:
    static Result read(QIODevice& device, const QStringList& formats);
};
