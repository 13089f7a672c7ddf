#include "tools/editor/frmTesten.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/App.h"
#include "canvas/Composition.h"
#include "generation/PreviewCheck.h"
#include "generation/QrCodeModel.h"
#include "tools/editor/SingleWindow.h"
#include "widgets/Canvas.h"
#include "widgets/ModalWindow.h"

namespace {

constexpr int kSide = 200;

} // namespace

frmTesten* frmTesten::instance()
{
    return SingleWindow<frmTesten>::instance();
}

bool frmTesten::isOpen()
{
    return SingleWindow<frmTesten>::isOpen();
}

frmTesten* frmTesten::openWindow()
{
    frmTesten* window = instance();
    showModalWindow(window);
    return window;
}

frmTesten::frmTesten()
{
    setObjectName(QStringLiteral("frmTesten"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A small fixed frame with a close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Testen"));
    setFixedSize(kSide, kSide);
    CreateControls();
    Event_Opening();
}

void frmTesten::CreateControls()
{
    Canvas1 = new Canvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(0, 0, kSide, kSide);
    Canvas1->installEventFilter(this);
}

void frmTesten::Event_Opening()
{
    setWindowTitle(tr("Testen"));
    // Drawn once: the preview shows the code of the moment it opened.
    Canvas1->setBackdrop(Composition::stretched(codePicture(), Canvas1->size()));
}

QImage frmTesten::codePicture()
{
    const App* app = App::instance();
    if (!app)
        return {};
    // Encoded here from the model rather than taken from the main preview, whose picture of
    // a payload just handed over may still be on its way from the worker thread.
    const QrCodeModel& code = app->Code();
    if (code.payload().isEmpty())
        return {};
    return PreviewCheck::encode(code.payload(), code.style()).code;
}

bool frmTesten::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Canvas1) {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            Canvas1_MouseDown(Canvas1, at.x(), at.y());
            return true;
        }
        if (event->type() == QEvent::Enter)
            Canvas1_MouseEnter(Canvas1);
    }
    return QDialog::eventFilter(watched, event);
}

bool frmTesten::Canvas1_MouseDown(Canvas*, int, int)
{
    close();
    return false;
}

void frmTesten::Canvas1_MouseEnter(Canvas* sender)
{
    sender->setToolTip(tr("Klicken zum Schließen."));
}

void frmTesten::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

