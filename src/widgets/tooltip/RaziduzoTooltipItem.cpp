#include "widgets/tooltip/RaziduzoTooltipItem.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <limits>

#include "widgets/ColorHelpers.h"
#include "widgets/tooltip/RaziduzoTooltip.h"
#include "widgets/tooltip/RaziduzoTooltipWindow.h"

namespace {
const QString LineEnd = QStringLiteral("\r\n");
constexpr int SizeCorrectionDelay = 25; // ms after a paint
} // namespace

RaziduzoTooltipItem::RaziduzoTooltipItem(QWidget* control, QWidget* container)
    : parentControl(control)
{
    mContainer = container;
    buildWindow();
}

RaziduzoTooltipItem::RaziduzoTooltipItem(QWidget* control, const QString& text, int widest)
    : maximumWidth(widest)
    , parentControl(control)
{
    mContent = text;
    buildWindow();
}

RaziduzoTooltipItem::~RaziduzoTooltipItem()
{
    delete menuWindow;
}

RaziduzoTooltipWindow* RaziduzoTooltipItem::Window() const
{
    return menuWindow;
}

// ---------------------------------------------------------------- properties

void RaziduzoTooltipItem::setText(const QString& text)
{
    if (text == mContent)
        return;
    mContent = text;
    contentChanged();
    updateContent();
}

#define RAZIDUZO_TOOLTIP_STYLE_SETTER(setter, field, type) \
    void RaziduzoTooltipItem::setter(type value)           \
    {                                                      \
        field = value;                                     \
        contentChanged();                                  \
        if (mContainer)                                    \
            updateContent();                               \
        else if (menuWindow)                               \
            menuWindow->update();                          \
    }

RAZIDUZO_TOOLTIP_STYLE_SETTER(setFontName, mFontName, const QString&)
RAZIDUZO_TOOLTIP_STYLE_SETTER(setFontSize, mFontSize, int)
RAZIDUZO_TOOLTIP_STYLE_SETTER(setBold, mBold, bool)
RAZIDUZO_TOOLTIP_STYLE_SETTER(setItalic, mItalic, bool)
RAZIDUZO_TOOLTIP_STYLE_SETTER(setUnderline, mUnderline, bool)
RAZIDUZO_TOOLTIP_STYLE_SETTER(setTextAlignment, mTextAlignment, int)
RAZIDUZO_TOOLTIP_STYLE_SETTER(setTextColor, mTextColor, const QColor&)
RAZIDUZO_TOOLTIP_STYLE_SETTER(setBackgroundColor, mBackgroundColor, const QColor&)
RAZIDUZO_TOOLTIP_STYLE_SETTER(setHasBackgroundColor, mHasBackgroundColor, bool)

#undef RAZIDUZO_TOOLTIP_STYLE_SETTER

void RaziduzoTooltipItem::setHasTextColor(bool on)
{
    mHasTextColor = on;
}

void RaziduzoTooltipItem::contentChanged()
{
    requestedSizes.clear();
}

// ---------------------------------------------------------------- showing and hiding

void RaziduzoTooltipItem::Show()
{
    if (!menuWindow)
        return;
    menuWindow->ShowInPlace(IsStatic);
    IsShown = true;
    if (!watchingPopups) {
        qApp->installEventFilter(this);
        watchingPopups = true;
    }
    if (mParent)
        mParent->Execute(QStringLiteral("show"), this);
}

void RaziduzoTooltipItem::Hide()
{
    if (menuWindow)
        menuWindow->Hide(IsStatic);
    IsShown = false;
    if (watchingPopups) {
        qApp->removeEventFilter(this);
        watchingPopups = false;
    }
    if (mParent)
        mParent->Execute(QStringLiteral("hide"), this);
}

bool RaziduzoTooltipItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->windowType() == Qt::Popup && IsShown)
        Hide();
    return false;
}

void RaziduzoTooltipItem::Close()
{
    Hide();
    if (mContainer)
        mContainer->close();
    parentControl = nullptr;
    mParent = nullptr;
    if (menuWindow) {
        menuWindow->close();
        // The content goes with the window it is embedded in.
        menuWindow->deleteLater();
    }
}

// ---------------------------------------------------------------- window and size

void RaziduzoTooltipItem::buildWindow()
{
    menuWindow = new RaziduzoTooltipWindow(parentControl, mContainer);
    sizeCorrection = new QTimer(this);
    sizeCorrection->setObjectName(QStringLiteral("sizeCorrection"));
    sizeCorrection->setSingleShot(true);
    sizeCorrection->setInterval(SizeCorrectionDelay);
    connect(sizeCorrection, &QTimer::timeout, this, [this] { updateDimensions(pendingSize); });

    if (!mContainer) {
        textDimensions = getTextDimensions(maximumWidth - 2 * padding);
        menuWindow->resize(int(textDimensions->width() + 2 * padding), int(textDimensions->height() + 2 * padding));
    } else {
        menuWindow->resize(mContainer->width(), mContainer->height());
    }
    menuWindow->mParent = this;
    connect(menuWindow, &RaziduzoTooltipWindow::Paint, this, &RaziduzoTooltipItem::onWindowPaint);
}

void RaziduzoTooltipItem::updateContent()
{
    if (!mContainer && mContent.isEmpty())
        return;
    if (mFontSize == 0)
        mFontSize = 10;
    if (!menuWindow)
        return;
    if (!mContainer) {
        // A new text is measured at once, so the window has its size before it is shown
        // instead of settling over several paints.
        textDimensions = getTextDimensions(maximumWidth - 2 * padding);
        menuWindow->resize(int(textDimensions->width() + 2 * padding), int(textDimensions->height() + 2 * padding));
        menuWindow->update();
    } else {
        menuWindow->resize(mContainer->width(), mContainer->height());
    }
}

void RaziduzoTooltipItem::updateDimensions(QSizeF size)
{
    if (!menuWindow)
        return;
    const QSize whole(int(size.width()), int(size.height()));
    if (menuWindow->size() != whole)
        menuWindow->resize(whole);
}

// ---------------------------------------------------------------- measuring and painting

QFont RaziduzoTooltipItem::font() const
{
    QFont font = QApplication::font();
    if (!mFontName.isEmpty() && mFontName.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0)
        font.setFamily(mFontName);
    // Sizes are in the unit of the window's coordinates (device-independent pixels). A
    // size of 0 draws at the size it would be measured with.
    font.setPixelSize(mFontSize > 0 ? mFontSize : 10);
    font.setBold(mBold);
    font.setItalic(mItalic);
    font.setUnderline(mUnderline);
    return font;
}

RaziduzoTooltipItem::Layout RaziduzoTooltipItem::wrap(const QFontMetricsF& metrics, double paragraphLimit,
                                                      double lineLimit, double widthCap) const
{
    Layout layout;
    auto emitLine = [&](const QString& line) {
        layout.lines.append(line);
        layout.height += metrics.lineSpacing();
        layout.widest = std::min(std::max(metrics.horizontalAdvance(line), layout.widest), widthCap);
    };
    QString text = mContent;
    text.replace(LineEnd, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        if (metrics.horizontalAdvance(paragraph) <= paragraphLimit) {
            emitLine(paragraph);
            continue;
        }
        // Every word counts with one space after it, except the first word of a line that a
        // break has opened; a word wider than the line stands alone and is not broken.
        QStringList pending;
        double run = 0;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const double step = metrics.horizontalAdvance(word + QLatin1Char(' '));
            if (run + step <= lineLimit) {
                pending.append(word);
                run += step;
            } else {
                if (!pending.isEmpty())
                    emitLine(pending.join(QLatin1Char(' ')));
                pending = QStringList{word};
                run = metrics.horizontalAdvance(word);
            }
        }
        if (!pending.isEmpty())
            emitLine(pending.join(QLatin1Char(' ')));
    }
    return layout;
}

QSizeF RaziduzoTooltipItem::getTextDimensions(double maxWidth)
{
    if (mFontSize == 0)
        mFontSize = 10;
    // Measured on the tooltip's own window, so measuring and painting agree.
    const QFontMetricsF metrics(font(), menuWindow.data());
    const Layout layout = wrap(metrics, maxWidth, maxWidth, maxWidth);
    mContent = layout.lines.join(LineEnd);
    return QSizeF(std::ceil(layout.widest), std::ceil(layout.height));
}

void RaziduzoTooltipItem::onWindowPaint(QPainter& g)
{
    if (mContainer || !menuWindow)
        return;
    const int width = menuWindow->width();
    const int height = menuWindow->height();
    if (mHasBackgroundColor) {
        g.fillRect(0, 0, width, height, mBackgroundColor);
    } else {
        // No colour of its own: the desktop's tooltip box, so the text never stands bare on
        // whatever the window would show.
        g.fillRect(0, 0, width, height, QToolTip::palette().color(QPalette::ToolTipBase));
        g.setPen(QPen(DarkBevelColor(), 1));
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    }

    const QFont f = font();
    g.setFont(f);
    const QFontMetricsF metrics(f, menuWindow.data());
    // The widest line is not capped at the window's width: the correction below gives the
    // window the whole width at once instead of widening it a little at every paint.
    const Layout layout = wrap(metrics, maximumWidth, width, std::numeric_limits<double>::infinity());
    g.setPen(mHasTextColor ? mTextColor : SystemTextColor());

    double x = padding;
    double y = padding;
    for (const QString& line : layout.lines) {
        const double w = metrics.horizontalAdvance(line);
        switch (mTextAlignment) {
        case 0:
            x = padding;
            break;
        case 2:
            x = (width - w) / 2;
            break;
        case 3:
            x = width - w - padding;
            break;
        default:
            break;
        }
        g.drawText(QPointF(x, y + metrics.ascent()), line);
        y += metrics.lineSpacing();
    }

    // The size the text needs, whole as the measuring makes it. Each size is asked for at
    // most once per text, so the window settles and is never repainted in a loop.
    const QSize needed(int(std::ceil(layout.widest) + 2 * padding), int(std::ceil(layout.height) + 2 * padding));
    if (needed != QSize(width, height)) {
        const QPair<int, int> key(needed.width(), needed.height());
        if (!requestedSizes.contains(key)) {
            requestedSizes.insert(key);
            pendingSize = QSizeF(needed);
            sizeCorrection->start();
        }
    }
}
