#include "tools/editor/frmTesten.h"

#include <QKeyEvent>

#include "app/App.h"
#include "canvas/Composition.h"
#include "forms/ControlTable.h"
#include "forms/FixedDialog.h"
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
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    Event_Opening();
}

// A small fixed frame with a close box only.
void frmTesten::Layout()
{
    FixedDialog::setUp(this, "frmTesten", tr("Testen"), QSize(kSide, kSide));
}

void frmTesten::CreateControls()
{
    using namespace ControlTable;
    // clang-format off
    build(*this, this, {
        ctl(&frmTesten::Canvas1, "Canvas1", content, 0, 0, kSide, kSide, L | T | R | B)
            .name(QT_TR_NOOP("Klicken zum Schließen."))
            .onMouseDown(&frmTesten::Canvas1_MouseDown)
            .onMouseEnter(&frmTesten::Canvas1_MouseEnter),
    });
    // clang-format on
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
