// Which command opens which secondary window. Every window here shows itself modal without
// a nested event loop and deletes itself when it closes.
#include "app/Startup.h"

#include "app/App.h"
#include "canvas/frmLeinwand.h"
#include "export/embed/frmBase64.h"
#include "export/embed/frmMD.h"
#include "export/embed/frmSVG2.h"
#include "export/pdf/frmPDF.h"
#include "export/pdf/frmPDF2.h"
#include "mainwindow/Window1.h"
#include "tools/editor/frmProgrammieren.h"
#include "tools/editor/frmTesten.h"

namespace {

// The exports take the preview as the user sees it and keep it in the main window.
QImage capturePreview()
{
    return Window1::instance()->CapturePreview();
}

template <typename Window, typename Input>
void openExport()
{
    Input input;
    input.capturePreview = capturePreview;
    Window::exportCode(Window1::instance(), input);
}

} // namespace

void Startup::RegisterWindows()
{
    App::RegisterWindow(QStringLiteral("frmProgrammieren"), frmProgrammieren::showEmpty);
    App::RegisterWindow(QStringLiteral("frmProgrammierenMitCode"), frmProgrammieren::showWithPayload);
    App::RegisterWindow(QStringLiteral("frmTesten"), frmTesten::openWindow);
    App::RegisterWindow(QStringLiteral("frmSVG2"), openExport<frmSVG2, EmbedExportInput>);
    App::RegisterWindow(QStringLiteral("frmBase64"), openExport<frmBase64, EmbedExportInput>);
    App::RegisterWindow(QStringLiteral("frmMD"), openExport<frmMD, EmbedExportInput>);
    App::RegisterWindow(QStringLiteral("frmPDF"), openExport<frmPDF, PdfExportInput>);
    App::RegisterWindow(QStringLiteral("frmPDF2"), openExport<frmPDF2, PdfExportInput>);
    App::RegisterWindow(QStringLiteral("frmLeinwand"), [] {
        Window1* main = Window1::instance();
        LeinwandInput input;
        input.capturePreview = capturePreview;
        input.settings = main->mySettings;
        frmLeinwand::open(main, input);
    });
}
