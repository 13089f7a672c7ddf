#include "mainwindow/Window1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <exception>

#include "app/App.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/MenuBar1.h"
#include "platform/LineEnd.h"
#include "platform/Platform.h"

namespace {
QPointer<Window1> g_window;
} // namespace

Window1* Window1::instance()
{
    if (!g_window) {
        g_window = new Window1;
        // The controls open before the window does.
        ControlTable::runOpening(g_window->centralWidget());
        g_window->Event_Opening();
    }
    return g_window;
}

bool Window1::exists()
{
    return !g_window.isNull();
}

Window1::Window1()
{
    setObjectName(QStringLiteral("Window1"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Veltrano"));
    setBackground();
    setMenuBar(MenuBar1::instance());
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Content"));
    setCentralWidget(content);
    // Watch the content area before the anchoring does, so the resize steps of the window
    // run after its controls have followed the new size.
    content->installEventFilter(this);
    ControlTable::setContentRoot(content, QSize(850, 698));
    // The size limits are those of the content area; the menu bar and the toolbar come on top.
    content->setMinimumSize(64, 64);
    content->setMaximumSize(32000, 32000);
    CreateControls();
    resizeContent(QSize(850, 698));
    // Centred on the main screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Window1::resizeContent(const QSize& size)
{
    resize(size);
    layout()->activate();
    const QSize frame = this->size() - centralWidget()->size();
    resize(size + frame);
}

Window1::~Window1() = default;

void Window1::Event_Closing()
{
    SettingsSpeichern();
    App::instance()->DoEvents(-1);
    App::instance()->quit();
}

void Window1::closeEvent(QCloseEvent* event)
{
    // Every way out of the program passes here once: save, then quit.
    if (!m_closing) {
        m_closing = true;
        try {
            Event_Closing();
        } catch (const std::exception& e) {
            // The user asked to quit: say what went wrong with the settings, then quit
            // all the same rather than keep a window open that cannot close.
            Platform::instance().messageBox(this, QString(),
                                            QStringLiteral("Fehler mit den Settings.") + kNativeEol
                                                + kNativeEol + QString::fromUtf8(e.what()),
                                            Platform::Icon::Critical);
            App::instance()->quit();
        }
    }
    event->accept();
}
