/*
 * Forwards calls to the single Window1 and fills the service table with functions that do the
 * same, so callers need no knowledge of the window class. The plain functions hold no state and go
 * through Window1::instance() each time. The bound services come in two kinds: those that bring a
 * code into the window make it if needed, while those for settings, language, update address and
 * closing ask Window1::exists() first and have their own way out without it.
 */
#include "mainwindow/MainWindow.h"

#include <QCoreApplication>

#include "app/AppServices.h"
#include "app/Language.h"
#include "mainwindow/HandOutGate.h"
#include "mainwindow/Window1.h"
#include "mainwindow/pages/LinkPage.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "mainwindow/panels/StylePanel.h"
#include "widgets/TabPanel.h"

namespace MainWindow {

QWidget* widget()
{
    return Window1::instance();
}
void show()
{
    Window1::instance()->show();
}

void MenExport(const QString& kind)
{
    Window1::instance()->MenExport(kind);
}
void VorlageQR(const QString& name)
{
    Window1::instance()->VorlageQR(name);
}
void Updatecheck()
{
    Window1::instance()->Updatecheck();
}
void QuitRequest()
{
    Window1::instance()->QuitRequest();
}
void ToggleLowerControls()
{
    Window1::instance()->ToggleLowerControls();
}
void ToggleStayOnTop()
{
    Window1::instance()->ToggleStayOnTop();
}
void SavePayloadText()
{
    Window1::instance()->SavePayloadText();
}
void OpenPayloadText()
{
    Window1::instance()->OpenPayloadText();
}
void SaveDocument()
{
    Window1::instance()->SaveDocument();
}
void OpenDocument()
{
    Window1::instance()->OpenDocument();
}
bool PrintCode()
{
    return Window1::instance()->PrintCode();
}
bool PageSetup()
{
    return Window1::instance()->PageSetup();
}
void CopyCode()
{
    Window1::instance()->CopyCode();
}

QImage CapturePreview()
{
    return Window1::instance()->CapturePreview();
}
bool HandOutCode(const QString& route, const std::function<bool()>& handOut, QWidget* asker)
{
    // Refused and Waiting both come back as false. After Waiting, `handOut` can still run once the
    // picture has come, so whatever it captures must outlive this call.
    return Window1::instance()->handOutGate().HandOutCode(route, handOut, asker) == HandOutGate::HandOut::Done;
}
LinkPage* linkPage()
{
    return Window1::instance()->inputPanel()->page<LinkPage>();
}
TextLinePanel* textLinePanel()
{
    return Window1::instance()->textLinePanel();
}

void bindServices(AppServices& services)
{
    // The functions bound here capture nothing and look the window up when called, so binding
    // makes no window and leaves no pointer that could go stale.
    services.saveSettings = [] {
        // Without a main window there are no settings on show to write.
        if (Window1::exists())
            Window1::instance()->SettingsSpeichern();
    };
    services.switchLanguage = [](const QString& code) {
        if (Window1::exists())
            Window1::instance()->Sprache(code);
        else
            Language::apply(code);
    };
    services.updateAddress = [] {
        return Window1::exists() ? Window1::instance()->UpdateURL() : Window1::UpdateURLDefault;
    };
    services.takePayload = [](const QString& payload, int scaleRow) {
        Window1* main = Window1::instance();
        // A negative row, such as -1, leaves the scale alone; 0 already counts as a choice. The
        // scale is set before the payload.
        if (scaleRow >= 0)
            main->stylePanel()->chooseScaleRow(scaleRow);
        main->textPage()->setPayload(payload);
    };
    services.takeLink = [](const QString& link, bool offerShortening, int scaleRow) {
        Window1* main = Window1::instance();
        if (scaleRow >= 0)
            main->stylePanel()->chooseScaleRow(scaleRow);
        // The link page as its template prepares it, then the link, which the link field
        // makes the payload.
        main->VorlageQR(QStringLiteral("Link"));
        // linkPage() is asked after the template has run, and without a page the link is dropped
        // silently.
        if (LinkPage* page = linkPage())
            page->takeLink(link, offerShortening);
    };
    services.startNewCode = [](const QString& inputCaption) {
        Window1* main = Window1::instance();
        main->ResetToNewCode();
        // Only a null caption keeps the tab's caption after the reset; an empty one would blank
        // it.
        if (!inputCaption.isNull())
            main->TabPanel1->setTabCaption(0, inputCaption);
    };
    services.closeMainWindow = [] {
        if (Window1::exists())
            Window1::instance()->close();
        else
            QCoreApplication::quit();
    };
}

} // namespace MainWindow
