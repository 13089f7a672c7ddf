#include "widgets/ScreenFit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Until a window manager has framed a window of this program, its frame is unknown; a
// title bar and thin borders as common desktops draw them stand in, so the first window
// does not open with its bottom edge below the screen.
const QMargins kAssumedFrame(4, 32, 4, 4);

QMargins knownFrame(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// Watches its parent window and fits it when it is shown. The widget's show event comes
// first (a dialog centres itself over its parent there); the native window's own show event
// follows it, before the window is mapped, so the window is fitted there and appears where
// it stays. The widget's event passes on untouched: every other filter sees it once.
class ShowFitter : public QObject
{
public:
    explicit ShowFitter(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QStringLiteral("ScreenFit"));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            // The native window exists by the show event; it is made anew when the widget
            // is recreated, so the one to watch is taken each time.
            QWindow* handle = m_window->windowHandle();
            if (handle && handle != m_handle) {
                if (m_handle)
                    m_handle->removeEventFilter(this);
                m_handle = handle;
                handle->installEventFilter(this);
            }
            return false;
        }
        // A window the user restores from the task bar gets no show event of its native
        // window, so it stays where the user left it.
        if (watched == m_handle && event->type() == QEvent::Show && m_window && m_window->isVisible())
            ScreenFit::fitIntoScreen(m_window);
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QPointer<QWindow> m_handle;
};

} // namespace

namespace ScreenFit {

QRect fitted(const QRect& frame, const QSize& minimum, const QRect& available)
{
    const QSize size(qMax(minimum.width(), qMin(frame.width(), available.width())),
                     qMax(minimum.height(), qMin(frame.height(), available.height())));
    // Right and bottom edges in first, then left and top, so a window larger than the area
    // keeps its title bar and its left edge on the screen.
    const auto axis = [](int start, int length, int areaStart, int areaLength) {
        start = qMin(start, areaStart + areaLength - length);
        return qMax(start, areaStart);
    };
    return QRect(QPoint(axis(frame.x(), size.width(), available.x(), available.width()),
                        axis(frame.y(), size.height(), available.y(), available.height())),
                 size);
}

QMargins frameMargins(const QWidget* window)
{
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (const QMargins own = knownFrame(window); !own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible())
            if (const QMargins shown = knownFrame(other); !shown.isNull())
                return shown;
    }
    return kAssumedFrame;
}

void fitIntoScreen(QWidget* window)
{
    if (!window || !window->isWindow() || window->isMaximized() || window->isFullScreen())
        return;
    const QMargins frame = frameMargins(window);
    const QRect outer = window->geometry().marginsAdded(frame);
    QScreen* screen = QGuiApplication::screenAt(outer.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect place = fitted(outer, window->minimumSize() + extra, screen->availableGeometry());
    // The window's own geometry is its inside; the frame is drawn around it.
    const QRect inner = place.marginsRemoved(frame);
    if (inner == window->geometry())
        return;
    // A dialog that Qt placed (not the program) is placed by Qt again when shown anew.
    const bool placedByProgram = window->testAttribute(Qt::WA_Moved);
    window->setGeometry(inner);
    window->setAttribute(Qt::WA_Moved, placedByProgram);
}

void fitWhenShown(QWidget* window)
{
    if (window && !window->findChild<QObject*>(QStringLiteral("ScreenFit"), Qt::FindDirectChildrenOnly))
        new ShowFitter(window);
}

} // namespace ScreenFit
