#include "mainwindow/Window1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <exception>

#include "app/App.h"
#include "forms/ControlTable.h"
#include "generation/PreviewRunner.h"
#include "mainwindow/HandOutGate.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/PreviewLayout.h"
#include "mainwindow/panels/StylePanel.h"
#include "platform/FetchProcess.h"
#include "platform/LineEnd.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/ScreenFit.h"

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

void Window1::discard()
{
    delete g_window.data();
}

Window1::Window1()
    : mySettings(App::instance()->Services().settings)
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
    content->setMinimumSize(minimumContentSize());
    content->setMaximumSize(32000, 32000);
    CreateControls();
    composeToolbar();
    connectCode();
    resizeContent(QSize(850, 698));
    // Centred on the main screen, and within it however small the screen is.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ScreenFit::fitWhenShown(this);
}

void Window1::resizeContent(const QSize& size)
{
    resize(size);
    layout()->activate();
    const QSize frame = this->size() - centralWidget()->size();
    resize(size + frame);
}

Window1::~Window1()
{
    // An update download still running ends with the window (at the latest when the
    // application quits); the news of its end must not reach a window that is going.
    for (FetchProcess* fetch : findChildren<FetchProcess*>(Qt::FindDirectChildrenOnly))
        delete fetch;
}

void Window1::connectCode()
{
    QrCodeModel& code = App::instance()->Code();
    m_encoder = new PreviewRunner(this);
    m_checker = new PreviewRunner(this);
    connect(m_encoder, &PreviewRunner::finished, this, &Window1::encodingFinished);
    connect(m_checker, &PreviewRunner::finished, this, &Window1::checkFinished);
    m_gate = new HandOutGate(this, m_encoder, m_layout.get());
    // A verdict that comes within a frame replaces the old one directly.
    m_checkingDelay = new QTimer(this);
    m_checkingDelay->setSingleShot(true);
    m_checkingDelay->setInterval(16);
    connect(m_checkingDelay, &QTimer::timeout, this, &Window1::showChecking);
    connect(&code, &QrCodeModel::changed, this, &Window1::Code_Changed);
    connect(&code, &QrCodeModel::textLineSet, this, &Window1::Code_TextLineSet);
    connect(&code, &QrCodeModel::logoSet, this, &Window1::Code_LogoSet);

    // The look the controls are built with.
    code.setColours(m_style->background(), m_style->foreground());
    QrCodeModel::TextLine line;
    line.text = lblQRtext->text();
    line.font = lblQRtext->font();
    line.place = lblQRtext->pos();
    line.colour = lblQRtext->palette().color(QPalette::WindowText);
    line.enabled = !lblQRtext->isHidden();
    code.setTextLine(line);
    QrCodeModel::Logo logo;
    logo.size = Canvas2->width();
    logo.place = Canvas2->pos();
    logo.enabled = !Canvas2->isHidden();
    code.setLogo(logo);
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
        try {
            Event_Closing();
        } catch (const std::exception& e) {
            // The user asked to quit: say what went wrong with the settings, then quit
            // all the same rather than keep a window open that cannot close.
            Platform::instance().messageBox(this, QString(),
                                            QStringLiteral("Fehler mit den Settings.") + kNativeEol + kNativeEol
                                                + QString::fromUtf8(e.what()),
                                            Platform::Icon::Critical);
            App::instance()->quit();
        }
    }
    event->accept();
}
