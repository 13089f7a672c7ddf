// Back to the look of a new code, as the "Neu" command asks.
#include "mainwindow/Window1.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include "app/App.h"
#include "generation/QrCodeModel.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/InputPanel.h"
#include "mainwindow/panels/LogoPanel.h"
#include "mainwindow/panels/StylePanel.h"
#include "mainwindow/panels/TextLinePanel.h"
#include "widgets/TabPanel.h"

void Window1::ResetToNewCode()
{
    // The look of a new code (level L, border 2, scale 7, black on white); the tab follows.
    const QrStyle fresh;
    App::instance()->Code().setStyle(fresh);
    m_style->setCodeColours(fresh.background, fresh.foreground);
    m_logo->setShowsLogo(false);
    m_textLine->setShowsLine(false);
    // The German sample in either language: a new code starts from the program's own text.
    textPage()->setPayload(QStringLiteral("Mein erster QR-Code!"));
    TabPanel1->setSelectedPanelIndex(0);
    m_input->showPage(0);
    textPage()->focusAtEnd();
    // When the code looked like a new one already, nothing above changed the model and
    // nothing would check it; the user asked for a fresh start, so the preview is checked
    // all the same.
    if (!App::instance()->Code().pending())
        CheckQR();
}
