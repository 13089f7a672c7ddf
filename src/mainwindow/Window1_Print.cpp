// Page setup and printing of the code on one page.
#include "mainwindow/Window1.h"

#include <QPrinter>
#include <QUrl>
#include <exception>

#include "app/App.h"
#include "export/PrintLayout.h"
#include "export/UnmadePicture.h"
#include "mainwindow/HandOutGate.h"
#include "platform/Platform.h"

namespace {

QPrinter& storedSetup()
{
    std::unique_ptr<QPrinter>& setup = App::instance()->p;
    if (!setup)
        setup = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *setup;
}

} // namespace

bool Window1::PageSetup()
{
    // The dialog changes the stored setup only when the user confirms it.
    Platform::instance().pageSetup(this, storedSetup());
    return true;
}

bool Window1::PrintCode()
{
    return m_gate->HandOutCode(QStringLiteral("print"), [this] { return printNow(); }) == HandOutGate::HandOut::Done;
}

bool Window1::printNow()
{
    try {
        QPrinter& printer = storedSetup();
        const QImage snapshot = CapturePreview();
        if (snapshot.isNull()) {
            m_gate->tell(UnmadePicture::message());
            return false;
        }
        // The print dialog starts from the stored setup, so paper and margins chosen there
        // hold; the page's positions are in points and do not depend on the resolution.
        if (!Platform::instance().printDialog(this, printer))
            return true;
        const App* app = App::instance();
        PrintLayout::Page page;
        page.picture = snapshot;
        page.version = app->VersionNumbers();
        page.webAddress = QUrl(App::WebAddress(QStringLiteral("Website"))).host();
        page.printedAt = Platform::instance().now();
        const QString reason = PrintLayout::print(printer, page);
        if (reason.isEmpty())
            return true;
        Platform::instance().messageBox(this, QString(), PrintLayout::failureMessage(reason), Platform::Icon::Critical);
    } catch (const std::exception& e) {
        Platform::instance().messageBox(this, QString(), PrintLayout::failureMessage(QString::fromUtf8(e.what())),
                                        Platform::Icon::Critical);
    }
    return false;
}
