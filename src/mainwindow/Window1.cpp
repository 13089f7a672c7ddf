#include "mainwindow/Window1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QPalette>

#include "app/App.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/MenuBar1.h"

namespace {
QPointer<Window1> g_window;
} // namespace

Window1* Window1::instance()
{
    if (!g_window) {
        g_window = new Window1;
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
    setMenuBar(MenuBar1::instance());
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Content"));
    setCentralWidget(content);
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

void Window1::Event_Opening()
{
    App* app = App::instance();
    setWindowTitle(QStringLiteral("Veltrano V%1.%2.%3.%4  (Windows)")
                       .arg(app->MajorVersion)
                       .arg(app->MinorVersion)
                       .arg(app->BugVersion)
                       .arg(app->NonReleaseVersion));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(208, 215, 226));
    setPalette(pal);
    setAutoFillBackground(true);

    SettingsStoreCreate();
    SettingsLaden();
}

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
        Event_Closing();
    }
    event->accept();
}

void Window1::QuitRequest()
{
    close();
}

void Window1::ToggleLowerControls() {}
void Window1::ToggleStayOnTop() {}
