/*
 * Draws text, lines and pictures through a borrowed QPainter, which must stay active for as long
 * as this object draws. The public settings are plain fields that reach the painter only when a
 * drawing or measuring call runs apply(), so a change affects later calls alone. DrawText,
 * TextDepth and TextWidth share flow(), which keeps measured sizes equal to what is drawn.
 */
#include "export/pdf/PdfGraphics.h"

#include <QPainter>
#include <QTextLayout>

#include <iterator>

PdfGraphics::PdfGraphics(QPainter& painter, double width, double height)
    : m_painter(painter)
    , m_width(width)
    , m_height(height)
{
}

QString PdfGraphics::standardFont(int number)
{
    static const char* const fonts[] = {"Helvetica", "Arial", "Times", "Courier", "Symbol"};
    // An index outside 0 to 4 falls back to Helvetica instead of reading past the table.
    if (number < 0 || number >= int(std::size(fonts)))
        return QStringLiteral("Helvetica");
    return QString::fromLatin1(fonts[number]);
}

void PdfGraphics::apply()
{
    m_painter.setRenderHint(QPainter::Antialiasing, AntiAliased);
    m_painter.setRenderHint(QPainter::TextAntialiasing, AntiAliased);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, AntiAliased);
    QPen pen(DrawingColor);
    pen.setWidthF(PenSize);
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    QFont font(FontName);
    // Qt rejects a point size of 0 or less, so such a size becomes 1.
    font.setPointSizeF(FontSize > 0 ? FontSize : 1);
    font.setBold(Bold);
    m_painter.setFont(font);
}

void PdfGraphics::DrawText(const QString& text, double x, double y, double wrapWidth)
{
    flow(text, x, y, wrapWidth, true);
}

double PdfGraphics::TextDepth(const QString& text, double wrapWidth)
{
    // Blank text would still measure a line's descent; returning 0 lets a caller reserve no room
    // for it.
    if (text.trimmed().isEmpty())
        return 0;
    return flow(text, 0, 0, wrapWidth, false);
}

double PdfGraphics::TextWidth(const QString& text)
{
    double width = 0;
    flow(text, 0, 0, 0, false, &width);
    return width;
}

double PdfGraphics::flow(const QString& text, double x, double y, double wrapWidth, bool draw, double* width)
{
    apply();
    const QFont font = m_painter.font();
    QString lines = text;
    // The pair goes first; otherwise the next replacement would turn one "\r\n" into two line
    // breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    double baseline = y;
    double bottom = y;
    for (const QString& paragraph : lines.split(QLatin1Char('\n'))) {
        // Laying out for the painter's device makes the metrics match the surface being drawn on.
        QTextLayout layout(paragraph, font, m_painter.device());
        QTextOption option;
        option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        double top = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrapWidth > 0 ? wrapWidth : 1e6);
            line.setPosition(QPointF(0, top));
            top += line.height();
            if (width)
                *width = qMax(*width, line.naturalTextWidth());
        }
        layout.endLayout();
        if (layout.lineCount() == 0) {
            baseline += QFontMetricsF(font, m_painter.device()).lineSpacing();
            continue;
        }
        const double ascent = layout.lineAt(0).ascent();
        if (draw)
            layout.draw(&m_painter, QPointF(x, baseline - ascent));
        // The layout starts one ascent above the baseline. With baseline 100, ascent 9 and two
        // lines of 12, the bottom is 115 and the next paragraph's baseline 124.
        bottom = baseline - ascent + top;
        baseline += top;
    }
    return qMax(0.0, bottom - y);
}

void PdfGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    apply();
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PdfGraphics::DrawPicture(const QImage& picture, double x, double y, double width, double height, double sourceX,
                              double sourceY, double sourceWidth, double sourceHeight)
{
    if (picture.isNull())
        return;
    apply();
    // The source size is settled first because a negative target size takes its value from it.
    const QRectF source(sourceX, sourceY, sourceWidth < 0 ? picture.width() : sourceWidth,
                        sourceHeight < 0 ? picture.height() : sourceHeight);
    const QRectF target(x, y, width < 0 ? source.width() : width, height < 0 ? source.height() : height);
    m_painter.drawImage(target, picture, source);
}
