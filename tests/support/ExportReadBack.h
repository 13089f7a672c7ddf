#pragma once

// Reading exported files back with real readers (the system's Python, whose packages the
// project installs, and poppler's command-line tools), and a picture of the preview to export.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtDebug>

#include "generation/QrEncoder.h"

namespace ExportReadBack {

// The system's interpreter, for which the project's Python packages are installed; a
// python3 of its own earlier on PATH (pyenv, a virtual environment) may lack them.
inline QString python3()
{
    const QString system = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return system.isEmpty() ? QStringLiteral("python3") : system;
}

// Runs a program and answers its standard output; empty (and a warning) when it failed.
inline QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(QLatin1Char(' ')) << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

inline QByteArray python(const char* script, const QStringList& arguments, const QByteArray& input = {})
{
    return run(python3(), QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + arguments, input);
}

// The code of the payload with a strip below it, as a text line makes it: a picture of the
// preview that is not square.
inline QImage previewPicture(const QString& payload)
{
    QrStyle style;
    style.scale = 4;
    const QImage code = QrEncoder::raster(payload, style).image;
    QImage picture(code.width() + 10, code.height() + 30, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(5, 5, code);
    return picture;
}

} // namespace ExportReadBack
