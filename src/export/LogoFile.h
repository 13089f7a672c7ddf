#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>

// Loads the logo a document names. The path comes from a file that anyone may have
// written, so only a regular picture file on this machine is read: no device, pipe or
// folder, no network share, no relative path, and no picture larger than MaxSide a side.
class LogoFile
{
    Q_DECLARE_TR_FUNCTIONS(LogoFile)

public:
    static constexpr int MaxSide = 8192;

    struct Loaded
    {
        QImage image;  // null when refused
        QString error; // empty when loaded
        bool ok() const { return error.isEmpty(); }
    };

    static Loaded load(const QString& path);
};
