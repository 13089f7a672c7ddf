#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

#include "generation/QrStyle.h"

// Everything that decides the code and its picture: the payload, the style, the logo and
// the line of text over it. Controls write it; the preview, the check and the exports read
// it. However many values change in one go, changed() comes once, on the next turn of the
// event loop, so the preview is made once per turn.
class QrCodeModel : public QObject
{
    Q_OBJECT

public:
    struct Logo
    {
        QImage picture; // as shown: the source fitted to the square
        QString path;   // the picture file the user chose; empty for none
        int size = 0;   // edge of the square in pixels
        QPoint place;   // top left on the preview
        bool enabled = false;
        bool operator==(const Logo& other) const
        {
            return picture.cacheKey() == other.picture.cacheKey() && path == other.path && size == other.size
                   && place == other.place && enabled == other.enabled;
        }
    };

    struct TextLine
    {
        QString text; // as shown, in its case and spacing
        QFont font;
        QPoint place; // top left on the preview
        QColor colour = Qt::black;
        bool enabled = false;
        bool operator==(const TextLine&) const = default;
    };

    // What changed since the last changed() signal.
    enum Change { PayloadChange = 1, StyleChange = 2, LogoChange = 4, TextLineChange = 8 };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit QrCodeModel(QObject* parent = nullptr);

    const QString& payload() const { return m_payload; }
    const QrStyle& style() const { return m_style; }
    const Logo& logo() const { return m_logo; }
    const TextLine& textLine() const { return m_textLine; }
    // Counts every change; a result computed for an older count is stale.
    quint64 revision() const { return m_revision; }
    // True from a change until its changed() signal has gone out.
    bool pending() const { return m_flushQueued; }

    void setPayload(const QString& payload);
    void setColours(const QColor& background, const QColor& foreground);
    void setScale(int scale);
    void setBorder(int border);
    void setLevel(int level);
    void setStyle(const QrStyle& style);
    void setLogo(const Logo& logo);
    void setTextLine(const TextLine& line);
    // The window's layout moved the logo or the line along with a resized preview: the
    // picture on show has them there already, so this is no change of the code.
    void adoptPlaces(const QPoint& logo, const QPoint& textLine);

signals:
    // Once per event-loop turn in which something changed; what changed is in the flags.
    void changed(QrCodeModel::Changes what);
    // At once, for views that must follow without waiting for the turn to end.
    void payloadSet(const QString& payload);
    void styleSet(const QrStyle& style);
    void textLineSet(const QrCodeModel::TextLine& line);
    void logoSet(const QrCodeModel::Logo& logo);

private:
    void editStyle(const std::function<void(QrStyle&)>& edit);
    void touch(Change what);
    void flush();

    QString m_payload;
    QrStyle m_style;
    Logo m_logo;
    TextLine m_textLine;
    quint64 m_revision = 0;
    Changes m_pending;
    bool m_flushQueued = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QrCodeModel::Changes)
