#include "widgets/RaziduzoHTMLLabel.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// Size of the default font, in points; rows are drawn in device pixels, so it is
// multiplied by the scale factor.
constexpr double DefaultFontSize = 12.0;
// The largest font a label draws, in device pixels: far beyond any label, and far below
// the sizes whose rounding to whole pixels would overflow.
constexpr double LargestFontPixels = 2000.0;

// Reads the leading number of a text the way attribute values are read: "20px" is 20,
// "abc" is 0.
double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

// Name and value of each attribute of a tag text, from its second blank-separated field
// on. A value is the text between the first and the second "="; quotes are dropped, so a
// value never holds a blank.
struct Attribute
{
    QString name;
    QString value;
};

QList<Attribute> attributesOf(const QString& tag)
{
    QList<Attribute> result;
    const QStringList fields = tag.split(QLatin1Char(' '));
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QString& field = fields[i];
        const qsizetype eq = field.indexOf(QLatin1Char('='));
        Attribute a;
        if (eq < 0) {
            a.name = field;
        } else {
            a.name = field.left(eq);
            const qsizetype second = field.indexOf(QLatin1Char('='), eq + 1);
            a.value = field.mid(eq + 1, second < 0 ? -1 : second - eq - 1);
        }
        a.value.remove(QLatin1Char('"'));
        a.value.remove(QLatin1Char('\''));
        result.append(a);
    }
    return result;
}

bool startsWithCi(const QString& text, QLatin1String prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

bool equalsCi(const QString& a, QLatin1String b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

RaziduzoHTMLLabel::RaziduzoHTMLLabel(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void RaziduzoHTMLLabel::setText(const QString& text)
{
    mText = text;
    update();
}

void RaziduzoHTMLLabel::setTextAlign(int align)
{
    mTextAlign = align;
    update();
}

void RaziduzoHTMLLabel::setTextAlignVertical(int align)
{
    mTextAlignVertical = align;
    update();
}

void RaziduzoHTMLLabel::setLinkColor(const QColor& color)
{
    mLinkColor = color;
    repaint();
}

void RaziduzoHTMLLabel::setLineSpacing(double spacing)
{
    mLineSpacing = spacing < 1.0 ? 1.0 : spacing;
    repaint();
}

void RaziduzoHTMLLabel::setCharacterSpacing(double spacing)
{
    mCharacterSpacing = spacing;
    repaint();
}

double RaziduzoHTMLLabel::ScaleFactor() const
{
    return devicePixelRatioF();
}

// ---------------------------------------------------------------- markup preparation

void RaziduzoHTMLLabel::PrepText()
{
    QString text = mText;
    // Line ends in the source text join words; only break tags start a new row.
    text.remove(QStringLiteral("\r\n"));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    for (const char* tag : {"<br>", "</br>", "<br />", "<br/>"})
        text.replace(QLatin1String(tag), QStringLiteral("\n"), Qt::CaseInsensitive);
    // An empty line becomes a blank so that it keeps the height of a row.
    qsizetype before = -1;
    while (before != text.size()) {
        before = text.size();
        text.replace(QStringLiteral("\n\n"), QStringLiteral("\n \n"));
    }
    m_workText = text;
}

QColor RaziduzoHTMLLabel::HexToRGB(const QString& text)
{
    QString hex = text;
    hex.remove(QLatin1Char('#'));
    auto pair = [&hex](int start) {
        const QString digits = hex.mid(start, 2);
        int value = 0;
        for (const QChar c : digits) {
            const int d = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
            if (d < 0)
                break;
            value = value * 16 + d;
        }
        return value;
    };
    return QColor(pair(0), pair(2), pair(4));
}

void RaziduzoHTMLLabel::RemoveFromArray(QStringList& tags, const QString& name)
{
    for (qsizetype i = tags.size() - 1; i >= 0; --i) {
        const QString& entry = tags[i];
        const bool match = (equalsCi(name, QLatin1String("font")) && startsWithCi(entry, QLatin1String("font")))
                           || (equalsCi(name, QLatin1String("a")) && startsWithCi(entry, QLatin1String("a ")))
                           || entry.compare(name, Qt::CaseInsensitive) == 0;
        if (match) {
            tags.removeAt(i);
            return;
        }
    }
}

// ---------------------------------------------------------------- scanning and style

template <typename Visit, typename Closed>
void RaziduzoHTMLLabel::scanRow(const QString& row, Visit visit, Closed closed) const
{
    QStringList openTags;
    qsizetype p = 0;
    while (p < row.size()) {
        const QChar c = row.at(p);
        if (c == QChar(13) || c == QChar(3) || c == QChar(0)) {
            ++p;
            continue;
        }
        if (c == QChar(10))
            return;
        if (c == QLatin1Char('<')) {
            const qsizetype end = row.indexOf(QLatin1Char('>'), p + 1);
            if (end == p + 1) {
                // "<>": only the "<" is markup; the ">" is drawn.
                ++p;
                continue;
            }
            if (end > p) {
                const QString tag = row.mid(p + 1, end - p - 1);
                if (tag.startsWith(QLatin1Char('/'))) {
                    const QString name = tag.mid(1);
                    RemoveFromArray(openTags, name);
                    closed(name);
                } else {
                    openTags.append(tag);
                }
                p = end + 1;
                continue;
            }
            // A "<" that no ">" closes is an ordinary character.
        }
        // A character outside the basic plane is one character, not two halves.
        qsizetype length = 1;
        if (c.isHighSurrogate() && p + 1 < row.size() && row.at(p + 1).isLowSurrogate())
            length = 2;
        if (!visit(row.mid(p, length), openTags))
            return;
        p += length;
    }
}

RaziduzoHTMLLabel::Style RaziduzoHTMLLabel::styleFor(const QStringList& openTags, Pass pass) const
{
    const double s = ScaleFactor();
    Style style;
    style.face = QStringLiteral("System");
    style.size = DefaultFontSize * s;
    for (const QString& entry : openTags) {
        if (equalsCi(entry, QLatin1String("i"))) {
            style.italic = true;
        } else if (equalsCi(entry, QLatin1String("b"))) {
            style.bold = true;
        } else if (equalsCi(entry, QLatin1String("u"))) {
            style.underline = true;
        } else if (startsWithCi(entry, QLatin1String("font"))) {
            for (const Attribute& a : attributesOf(entry)) {
                if (equalsCi(a.name, QLatin1String("face"))) {
                    style.face = a.value;
                } else if (equalsCi(a.name, QLatin1String("size"))) {
                    const double size = leadingNumber(a.value) * s;
                    // A size that is no usable number keeps the default size.
                    style.size = (std::isfinite(size) && size > 0) ? size : DefaultFontSize * s;
                } else if (equalsCi(a.name, QLatin1String("color"))) {
                    style.color = HexToRGB(a.value);
                }
            }
        } else if (startsWithCi(entry, QLatin1String("a "))) {
            if (pass != Pass::Draw)
                continue; // a link changes neither the width nor the height of a row
            for (const Attribute& a : attributesOf(entry)) {
                // A link without an address is plain text: nothing to press.
                if (equalsCi(a.name, QLatin1String("href")) && !a.value.isEmpty()) {
                    style.color = mLinkColor;
                    style.underline = true;
                    style.href = a.value;
                }
            }
        }
    }
    return style;
}

QFont RaziduzoHTMLLabel::fontFor(const Style& style) const
{
    QFont font = QApplication::font();
    if (!style.face.isEmpty() && !equalsCi(style.face, QLatin1String("System")))
        font.setFamily(style.face);
    font.setPixelSize(qRound(std::clamp(style.size, 1.0, LargestFontPixels)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

// ---------------------------------------------------------------- rows

QImage RaziduzoHTMLLabel::DrawHTMLTextRow(const QString& row, double widthLimit, double, double, int rowNumber)
{
    double w = GetHTMLTextWidth(row);
    if (w > widthLimit)
        w = widthLimit;
    const double h = GetHTMLTextHeight(row, w);
    if (w <= 0 || h <= 0 || int(w) < 1 || int(h) < 1)
        return {};

    QImage picture(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    g.setRenderHint(QPainter::TextAntialiasing);

    const double s = ScaleFactor();
    double x = 0;
    const double y = 0;
    std::optional<Link> open;
    scanRow(
        row,
        [&](const QString& c, const QStringList& tags) {
            const Style style = styleFor(tags, Pass::Draw);
            if (!style.href.isEmpty()) {
                if (!open) {
                    open = Link{};
                    open->X1 = x / s;
                }
                open->Y1 = int(y / s);
                open->Y2 = int(y / s);
                open->URL = style.href;
                open->Row = rowNumber;
            }
            const QFont font = fontFor(style);
            const QFontMetricsF metrics(font);
            g.setFont(font);
            g.setPen(style.color);
            // Characters of different sizes line up along the tops of their fonts.
            g.drawText(QPointF(x, y + metrics.ascent()), c);
            // The advance follows the width measure, so the row fits its picture.
            x += metrics.horizontalAdvance(c) * mCharacterSpacing;
            return true;
        },
        [&](const QString& name) {
            if (open && startsWithCi(name, QLatin1String("a"))) {
                open->X2 = x / s;
                m_links.append(*open);
                open.reset();
            }
        });
    return picture;
}

double RaziduzoHTMLLabel::GetHTMLTextWidth(const QString& row) const
{
    double width = 0;
    // How far the glyphs reach: with tighter spacing than 1 the last one ends past the
    // sum of the spaced advances, and the row must not cut it off.
    double reach = 0;
    scanRow(
        row,
        [&](const QString& c, const QStringList& tags) {
            const QFontMetricsF metrics(fontFor(styleFor(tags, Pass::Width)));
            const double advance = metrics.horizontalAdvance(c);
            reach = std::max(reach, width + advance);
            width += advance / 100.0 * (100.0 * mCharacterSpacing);
            return true;
        },
        [](const QString&) {});
    return 2 + std::max(width, reach);
}

double RaziduzoHTMLLabel::GetHTMLTextWidth2(const QString& row, double widthLimit) const
{
    double total = 0;
    bool limited = false;
    scanRow(
        row,
        [&](const QString& c, const QStringList& tags) {
            const QFontMetricsF metrics(fontFor(styleFor(tags, Pass::Width2)));
            const double w = metrics.horizontalAdvance(c);
            if (w + total + 5 > widthLimit) {
                limited = true;
                return false;
            }
            total += w;
            return true;
        },
        [](const QString&) {});
    if (limited)
        return widthLimit;
    return GetLargest({total + 1});
}

double RaziduzoHTMLLabel::GetHTMLTextHeight(const QString& row, double) const
{
    double result = 0;
    scanRow(
        row,
        [&](const QString&, const QStringList& tags) {
            const QFontMetricsF metrics(fontFor(styleFor(tags, Pass::Height)));
            const double t = metrics.height();
            result = qMax(result, qMax(t, t / 100.0 * (100.0 * mLineSpacing)));
            return true;
        },
        [](const QString&) {});
    return result;
}

int RaziduzoHTMLLabel::GetLargest(const QList<double>& values)
{
    int result = 0;
    for (const double v : values) {
        if (v > result)
            result = int(v);
    }
    return result;
}

// ---------------------------------------------------------------- the block

QImage RaziduzoHTMLLabel::DrawHTMLText(double width, double height)
{
    if (height <= 0 || width <= 0 || int(width) < 1 || int(height) < 1)
        return {};
    QImage picture(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);

    PrepText();
    const QStringList lines = m_workText.split(QLatin1Char('\n'));
    const double s = ScaleFactor();
    const int limit = int(double(this->width()) * s - 20.0 * s);

    QList<QImage> rows;
    rows.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        rows.append(DrawHTMLTextRow(lines[i], limit, 0, 0, int(i)));

    double blockHeight = 0;
    for (const QImage& r : rows)
        blockHeight += r.isNull() ? 0 : r.height();

    int y = 0;
    if (mTextAlignVertical == Middle)
        y = int((picture.height() - blockHeight) / 2);
    else if (mTextAlignVertical == Bottom)
        y = int(picture.height() - blockHeight);

    QPainter g(&picture);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QImage& r = rows[i];
        if (r.isNull())
            continue;
        double x = 0;
        switch (mTextAlign) {
        case AlignDefault:
        case AlignLeft:
            x = 0;
            break;
        case AlignCenter:
            x = picture.width() / 2.0 - r.width() / 2.0;
            break;
        case AlignRight:
            x = picture.width() - r.width();
            break;
        default:
            continue;
        }
        UpdateRowLinks(int(i), int(y / s), int((y + r.height()) / s));
        if (mTextAlign == AlignCenter || mTextAlign == AlignRight)
            UpdateRowLinks(int(i), int(int(x) / s));
        g.drawImage(QPointF(x, y), r);
        y += r.height();
    }
    return picture;
}

// ---------------------------------------------------------------- links

std::optional<RaziduzoHTMLLabel::Link> RaziduzoHTMLLabel::LinkFromXY(int x, int y) const
{
    for (const Link& link : m_links) {
        if (link.X1 <= x && x <= link.X2 && link.Y1 <= y && y <= link.Y2)
            return link;
    }
    return std::nullopt;
}

void RaziduzoHTMLLabel::UpdateRowLinks(int row, int shift)
{
    for (Link& link : m_links) {
        if (link.Row == row) {
            link.X1 = int(link.X1) + shift;
            link.X2 = int(link.X2) + shift;
        }
    }
}

void RaziduzoHTMLLabel::UpdateRowLinks(int row, int top, int bottom)
{
    for (Link& link : m_links) {
        if (link.Row == row) {
            link.Y1 = top;
            link.Y2 = bottom;
        }
    }
}

// ---------------------------------------------------------------- events

void RaziduzoHTMLLabel::paintEvent(QPaintEvent*)
{
    m_links.clear();
    if (width() <= 0 || height() <= 0)
        return;
    const double s = ScaleFactor();
    const QImage text = DrawHTMLText(int(width() * s), int(height() * s));
    if (text.isNull())
        return;
    QPainter g(this);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(QRectF(0, 0, width(), height()), text);
}

void RaziduzoHTMLLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    setCursor(LinkFromXY(p.x(), p.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void RaziduzoHTMLLabel::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (const std::optional<Link> link = LinkFromXY(p.x(), p.y()))
        emit LinkClick(link->URL);
    // The label does not take hold of the mouse: a link reacts on the press alone.
    event->ignore();
}

void RaziduzoHTMLLabel::showEvent(QShowEvent* event)
{
    if (!m_opened) {
        m_opened = true;
        emit Open();
    }
    QWidget::showEvent(event);
}
