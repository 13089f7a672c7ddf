#include "mainwindow/PreviewLayout.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "assets/PictureLimits.h"
#include "forms/ControlTable.h"
#include "generation/Centring.h"
#include "generation/TextLine.h"
#include "widgets/Canvas.h"

namespace {

// The line's text in the lines the label draws it in: a line end in the text starts a new
// one (a payload of several lines taken over as the line keeps them all).
QStringList linesOf(const QString& text)
{
    return text.split(QLatin1Char('\n'));
}

// The least height that shows every line of the text whole: the font's ascent and descent,
// the label's step from line to line, and room for marks that reach beyond them (the dots
// over a capital in some fonts, a character taken from another font) on both sides, since
// the label centres the lines.
int wholeLineHeight(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QStringList lines = linesOf(text);
    int beyond = 0;
    for (const QString& line : lines) {
        const QRect ink = metrics.boundingRect(line);
        beyond = std::max({beyond, -ink.top() - metrics.ascent(), ink.bottom() + 1 - metrics.descent()});
    }
    // The lines after the first step down as the label lays them out.
    int below = 0;
    if (lines.size() > 1) {
        const QRect all = metrics.boundingRect(QRect(), Qt::AlignHCenter, text);
        const QRect first = metrics.boundingRect(QRect(), Qt::AlignHCenter, lines.first());
        below = std::max(0, all.height() - first.height());
    }
    // A pixel more on each side keeps the ink off the label's edges, which may be the
    // picture's edges.
    return metrics.ascent() + metrics.descent() + below + 2 * (beyond + 1);
}

// The least width that shows every line whole: the label centres each line by its advance,
// and marks may reach beyond it on either side (an italic's overhang, a wide emoji).
int wholeLineWidth(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : linesOf(text)) {
        const int advance = metrics.horizontalAdvance(line);
        const QRect ink = metrics.boundingRect(line);
        const int beyond = std::max({0, -ink.left(), ink.right() + 1 - advance});
        width = std::max(width, advance + 2 * (beyond + 1));
    }
    return width;
}

// Pixels left of and right of the ink that still count as the line's: antialiasing and the
// label's rounding of a centred line's start reach that far.
constexpr int InkSlack = 3;

} // namespace

PreviewLayout::PreviewLayout(QWidget* content, Canvas* preview, QLabel* line, QWidget* logo)
    : m_content(content)
    , m_preview(preview)
    , m_line(line)
    , m_logo(logo)
    , m_codeTop(preview->y() + preview->BackdropPlace().y())
{
}

void PreviewLayout::showLine(const QrCodeModel::TextLine& line)
{
    // The label's height follows the font size; the place is its top left. A line on show
    // is never lower than its glyphs need: the label centres the line, and a lower one
    // would cut the dots above and the descenders below.
    int height = m_line->height();
    if (line.font.pointSize() != m_line->font().pointSize()
        || linesOf(line.text).size() != linesOf(m_line->text()).size())
        height = line.font.pointSize() + 15;
    if (line.enabled)
        height = std::max(height, wholeLineHeight(line.font, line.text));
    if (height != m_line->height())
        m_line->resize(m_line->width(), height);
    m_line->setFont(line.font);
    m_line->setText(line.text);
    ControlTable::setTextColor(m_line, line.colour);
    m_line->move(line.place + m_preview->BackdropPlace());
    fitLineLabel(m_line->isVisibleTo(m_preview) || line.enabled);
    ControlTable::rememberGeometry(m_line);
    m_line->setVisible(line.enabled);
}

void PreviewLayout::fitLineLabel(bool lineOn)
{
    const QImage code = m_preview->Backdrop();
    int width = code.isNull() ? m_line->width() : code.width();
    if (lineOn)
        width = std::max(width, wholeLineWidth(m_line->font(), m_line->text()));
    if (width != m_line->width())
        m_line->resize(width, m_line->height());
}

PreviewLayout::LineFit PreviewLayout::fitToLine()
{
    const QImage code = m_preview->Backdrop();
    if (code.isNull())
        return LineFit::Whole;

    m_fit = LineFit::Whole;
    if (m_line->isVisibleTo(m_preview)) {
        const QRect line = lineOnCode();
        const QRect reach = TextLine::reach(code.size());
        if (!reach.contains(line)) {
            // A line larger than its reach starts at the reach's edge, so its place stays
            // within what a document holds; no picture holds it whole.
            m_line->move(TextLine::boundedPlace(line.topLeft(), line.size(), code.size()) + m_preview->BackdropPlace());
            ControlTable::rememberGeometry(m_line);
            m_fit = LineFit::BroughtIn;
        }
        if (line.width() > reach.width() || line.height() > reach.height())
            m_fit = LineFit::FitsNowhere;
    } else {
        // A line switched off follows the code as a shown one does, without a word: switched
        // on again it lies near the code, and a document never keeps a place far from it.
        const QRect line = lineOnCode();
        const QPoint bounded = TextLine::boundedPlace(line.topLeft(), line.size(), code.size());
        if (bounded != line.topLeft()) {
            m_line->move(bounded + m_preview->BackdropPlace());
            ControlTable::rememberGeometry(m_line);
        }
    }
    // A line cut at the picture's edge would look like a picture that can be made: while
    // none can, the preview shows the code alone.
    if (m_fit == LineFit::FitsNowhere)
        m_line->setMask(QRegion(-1, -1, 1, 1));
    else if (!m_line->mask().isEmpty())
        m_line->clearMask();

    const QMargins around = room(QColor()).around;
    const QPoint corner(around.left(), around.top());
    // The code stays where it is shown unless the room would reach past the sheet's edge.
    const QPoint home = codeHome(code.size());
    const QPoint codeAt(std::max(home.x(), corner.x()), std::max(home.y(), corner.y()));
    moveCodeOnCanvas(corner);
    const QRect canvas(codeAt - corner, code.size().grownBy(around));
    if (m_preview->geometry() != canvas) {
        ControlTable::resizeAlone(m_preview, canvas.size());
        m_preview->move(canvas.topLeft());
        ControlTable::rememberGeometry(m_preview);
    }
    clipLogoToCode();
    return m_fit;
}

bool PreviewLayout::lineFitsNowhere() const
{
    return m_fit == LineFit::FitsNowhere && m_line->isVisibleTo(m_preview);
}

void PreviewLayout::clipLogoToCode()
{
    const QImage code = m_preview->Backdrop();
    const QRect onLogo = QRect(m_preview->BackdropPlace(), code.size()).translated(-m_logo->pos());
    if (code.isNull() || onLogo.contains(m_logo->rect())) {
        if (!m_logo->mask().isEmpty())
            m_logo->clearMask();
        return;
    }
    // An empty mask would be no mask at all: a logo wholly beside the code keeps a pixel
    // outside itself.
    const QRect shown = onLogo & m_logo->rect();
    m_logo->setMask(shown.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(shown));
}

void PreviewLayout::moveCodeOnCanvas(const QPoint& corner)
{
    const QPoint by = corner - m_preview->BackdropPlace();
    if (by.isNull())
        return;
    for (QObject* child : m_preview->children()) {
        if (auto* control = qobject_cast<QWidget*>(child)) {
            control->move(control->pos() + by);
            ControlTable::rememberGeometry(control);
        }
    }
    m_preview->setBackdropPlace(corner);
}

void PreviewLayout::dropRoom()
{
    const QImage code = m_preview->Backdrop();
    if (code.isNull())
        return;
    const QPoint codeAt = m_preview->pos() + m_preview->BackdropPlace();
    moveCodeOnCanvas(QPoint());
    if (m_preview->size() != code.size())
        ControlTable::resizeAlone(m_preview, code.size());
    m_preview->move(codeAt);
}

QPoint PreviewLayout::codeHome(const QSize& code) const
{
    return QPoint(std::max(0, Centring::centredLeft(m_content->width(), code.width())), m_codeTop);
}

PreviewCheck::Room PreviewLayout::room(const QColor& background) const
{
    PreviewCheck::Room room;
    room.colour = background;
    const QImage code = m_preview->Backdrop();
    if (!code.isNull() && m_line->isVisibleTo(m_preview) && m_fit != LineFit::FitsNowhere)
        room.around = PreviewCheck::roomFor(code.size(), inkOnCode());
    return room;
}

QPoint PreviewLayout::boundedLinePlace(const QPoint& place) const
{
    return TextLine::boundedPlace(place, m_line->size(), codeSize());
}

bool PreviewLayout::pictureCanBeMade() const
{
    if (qint64(m_preview->width()) * m_preview->height() > PictureLimits::MaxPixels)
        return false;
    const QImage code = m_preview->Backdrop();
    if (code.isNull() || !m_line->isVisibleTo(m_preview))
        return true;
    const QRect reach = TextLine::reach(code.size());
    return reach.contains(lineOnCode()) && reach.contains(QRect(-m_preview->BackdropPlace(), m_preview->size()));
}

QRect PreviewLayout::lineInk() const
{
    // The label lays out its lines of plain text from the top of its contents, each placed
    // across by its alignment; blanks at the end of a line take no room in the centring and
    // show no ink.
    const QFontMetricsF metrics(m_line->font());
    const QRect contents = m_line->contentsRect();
    bool inked = false;
    int left = 0;
    int right = 0;
    for (QString text : linesOf(m_line->text())) {
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        if (text.isEmpty())
            continue;
        const qreal advance = metrics.horizontalAdvance(text);
        qreal start = contents.left();
        if (m_line->alignment() & Qt::AlignHCenter)
            start += (contents.width() - advance) / 2;
        else if (m_line->alignment() & Qt::AlignRight)
            start += contents.width() - advance;
        const QRectF ink = metrics.boundingRect(text);
        const int from = int(std::floor(start + std::min<qreal>(ink.left(), 0))) - InkSlack;
        const int to = int(std::ceil(start + std::max(ink.right(), advance))) + InkSlack;
        left = inked ? std::min(left, from) : from;
        right = inked ? std::max(right, to) : to;
        inked = true;
    }
    if (!inked)
        return {};
    // Down, the label is the lines' own height (it holds the glyphs whole and no more).
    return QRect(QPoint(left, 0), QPoint(right - 1, m_line->height() - 1)) & m_line->rect();
}

QRect PreviewLayout::lineOnCode() const
{
    return m_line->geometry().translated(-m_preview->BackdropPlace());
}

QRect PreviewLayout::inkOnCode() const
{
    return lineInk().translated(m_line->pos() - m_preview->BackdropPlace());
}

QSize PreviewLayout::codeSize() const
{
    const QImage code = m_preview->Backdrop();
    return code.isNull() ? m_preview->size() : code.size();
}
