/*
 * A setter drops a value equal to the stored one; otherwise it stores the value, and touch()
 * raises the revision, collects the change's flag and queues a flush(). The signal for the single
 * value follows at once, when the getters already return the new state. flush() later sends the
 * collected flags in one changed(). Colours, scale, border and level go through editStyle() into
 * setStyle().
 */
#include "generation/QrCodeModel.h"

#include <QMetaObject>

QrCodeModel::QrCodeModel(QObject* parent)
    : QObject(parent)
{
}

void QrCodeModel::touch(Change what)
{
    ++m_revision;
    m_pending |= what;
    // A new payload and a new scale in one turn raise the revision by two but queue one flush,
    // whose flags are 1 | 2 = 3.
    if (m_flushQueued)
        return;
    m_flushQueued = true;
    QMetaObject::invokeMethod(this, &QrCodeModel::flush, Qt::QueuedConnection);
}

void QrCodeModel::flush()
{
    // Both are cleared before the signal, so a setter called by a receiver queues a further flush
    // and its flag is not lost.
    m_flushQueued = false;
    const Changes what = m_pending;
    m_pending = {};
    if (what)
        emit changed(what);
}

void QrCodeModel::setPayload(const QString& payload)
{
    // Compared bit for bit: a no-break space is not a blank, CR LF is not LF.
    if (payload == m_payload && payload.size() == m_payload.size())
        return;
    m_payload = payload;
    touch(PayloadChange);
    emit payloadSet(m_payload);
}

void QrCodeModel::setStyle(const QrStyle& wanted)
{
    // Every change of the style passes here, whoever makes it.
    const QrStyle style = wanted.bounded();
    // Compared after bounding: a wanted value that is bounded back to the current style counts as
    // no change.
    if (style == m_style) // QColor compares alpha as well
        return;
    m_style = style;
    touch(StyleChange);
    emit styleSet(m_style);
}

void QrCodeModel::editStyle(const std::function<void(QrStyle&)>& edit)
{
    // Edited as a copy, so that setStyle() still has the old style to compare with.
    QrStyle style = m_style;
    edit(style);
    setStyle(style);
}

void QrCodeModel::setColours(const QColor& background, const QColor& foreground)
{
    editStyle([&](QrStyle& style) {
        style.background = background;
        style.foreground = foreground;
    });
}

void QrCodeModel::setScale(int scale)
{
    editStyle([scale](QrStyle& style) { style.scale = scale; });
}

void QrCodeModel::setBorder(int border)
{
    editStyle([border](QrStyle& style) { style.border = border; });
}

void QrCodeModel::setLevel(int level)
{
    editStyle([level](QrStyle& style) { style.level = level; });
}

void QrCodeModel::setLogo(const Logo& logo)
{
    if (logo == m_logo)
        return;
    m_logo = logo;
    touch(LogoChange);
    emit logoSet(m_logo);
}

void QrCodeModel::setTextLine(const TextLine& line)
{
    if (line == m_textLine)
        return;
    m_textLine = line;
    touch(TextLineChange);
    emit textLineSet(m_textLine);
}

void QrCodeModel::adoptPlaces(const QPoint& logo, const QPoint& textLine)
{
    // Written without touch(), so the revision stays and results computed for it remain current.
    m_logo.place = logo;
    m_textLine.place = textLine;
}
