// The window's frame while it lives: its background, changes of size, and toasts.
#include "mainwindow/Window1.h"

#include <QEvent>
#include <QPalette>
#include <QScrollArea>
#include <QTimer>

#include "app/App.h"
#include "mainwindow/WindowSplitter.h"
#include "widgets/TabPanel.h"
#include "widgets/ToastControl.h"

void Window1::setBackground()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(208, 215, 226));
    setPalette(pal);
    setAutoFillBackground(true);
}

bool Window1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == centralWidget()) {
        // The controls have followed their edge locks; a bar dragged high in a tall window
        // would now stand above the window's top, the tabs with it.
        if (WindowSplitter1 && WindowSplitter1->isVisibleTo(centralWidget()))
            WindowSplitter1->keepWithinParent();
        Event_Resizing();
        // A resize by dragging arrives as many small steps; Resized follows the last one.
        if (!m_resizeSettled) {
            m_resizeSettled = new QTimer(this);
            m_resizeSettled->setSingleShot(true);
            m_resizeSettled->setInterval(200);
            connect(m_resizeSettled, &QTimer::timeout, this, &Window1::Event_Resized);
        }
        m_resizeSettled->start();
    } else if (watched == m_previewArea && event->type() == QEvent::Resize) {
        fitPreviewSheet();
    } else if (watched == WindowSplitter1
               && (event->type() == QEvent::Move || event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        // The preview's room ends at the bar (which takes it along when dragged), or at the
        // window's bottom while the tabs are hidden; the toasts stack in the same room.
        if (event->type() == QEvent::Show)
            WindowSplitter1->keepWithinParent(); // the window may have shrunk meanwhile
        else if (event->type() == QEvent::Hide)
            m_previewArea->resize(m_previewArea->width(), centralWidget()->height());
        NotificationProvider1->Rearrange();
    } else if (watched == TabPanel1 && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        NotificationProvider1->Rearrange();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Window1::Event_Resizing()
{
    regenerateCode();
}

void Window1::Event_Resized()
{
    regenerateCode();
    layOutNotes();
}

void Window1::Toast(int kind, const QString& title, const QString& message, int width)
{
    NotificationProvider1->NotificationWidth = App::instance()->settNotifiFull ? 0 : width;
    NotificationProvider1->TimedNotify(ToastControl::NotifyType(kind), title, message, true, 10);
}
