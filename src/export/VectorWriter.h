#pragma once

#include <QCoreApplication>
#include <QString>

#include "export/ExportFormat.h"
#include "generation/QrEncoder.h"
#include "generation/QrStyle.h"

// Writes the code as SVG or EPS: the payload encoded again by libzint in the given style
// (colours, scale, border as quiet zone, level), without logo or text line.
class VectorWriter
{
    Q_DECLARE_TR_FUNCTIONS(VectorWriter)

public:
    struct Result
    {
        QString message;        // empty on success; else what to show the user
        QrEncoder::Error error; // set when the encoder refused the payload or style
        bool ok() const { return message.isEmpty(); }
    };

    // kind is ExportKind::Svg or ExportKind::Eps. Nothing is written when encoding fails;
    // then the message is libzint's own text, as it reported it.
    static Result save(const QString& payload, const QrStyle& style, ExportKind kind, const QString& path);
};
