// The window composed of its tabs' panels.
#include "mainwindow/Window1.h"

#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/CheckPanel.h"
#include "mainwindow/panels/InputPanel.h"
#include "mainwindow/panels/LogoPanel.h"
#include "mainwindow/panels/PanelRows.h"
#include "mainwindow/panels/StylePanel.h"
#include "mainwindow/panels/TextLinePanel.h"
#include "widgets/TabPanel.h"
#include "widgets/tooltip/tooltipContainerVC3.h"

using PanelRows::makeOn;

// The page belongs to the input panel, so this may be called only once CreatePanels has set
// m_input.
TextPage* Window1::textPage() const
{
    return m_input->textPage();
}

// Runs after CreateFrame, which makes TabPanel1, Canvas1 and lblQRtext. The numbers count the tabs
// from 0 in the order of kTabs, so 3 puts the text line's panel under "Text im QR"; reordering the
// captions means changing them here too.
void Window1::CreatePanels()
{
    m_input = makeOn<InputPanel>(TabPanel1, 0, centralWidget());

    m_style = makeOn<StylePanel>(TabPanel1, 1, centralWidget());
    connect(m_style, &DesignPanel::toastRequested, this, &Window1::Toast);
    connect(m_style, &StylePanel::scaleChosen, this, [this](int scale) {
        // While ttQRinfo is null, the chosen scale is not passed on.
        if (ttQRinfo)
            ttQRinfo->setScale(scale);
    });
    connect(m_style, &StylePanel::levelChosen, this, [this](const QString& caption) {
        if (ttQRinfo)
            ttQRinfo->setpuFehlerkorrektur(caption);
    });

    m_logo = makeOn<LogoPanel>(TabPanel1, 2, centralWidget());
    connect(m_logo, &DesignPanel::toastRequested, this, &Window1::Toast);

    m_textLine = makeOn<TextLinePanel>(TabPanel1, 3, centralWidget());
    // Takes the text page from m_input, so the input panel has to be made before this one.
    m_textLine->showLineOn(Canvas1, lblQRtext, m_input->textPage());
    connect(m_textLine, &DesignPanel::toastRequested, this, &Window1::Toast);

    m_check = makeOn<CheckPanel>(TabPanel1, 4, centralWidget());
}
