// The window composed of its tabs' panels.
#include "mainwindow/Window1.h"

#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/CheckPanel.h"
#include "mainwindow/panels/InputPanel.h"
#include "mainwindow/panels/LogoPanel.h"
#include "mainwindow/panels/StylePanel.h"
#include "mainwindow/panels/TextLinePanel.h"
#include "widgets/TabPanel.h"
#include "widgets/tooltip/tooltipContainerVC3.h"

namespace {

// Puts a new panel of class P in place of tab `index` (from 0) and makes its controls.
template <typename P>
P* makePanel(TabPanel* tabs, int index, QWidget* root)
{
    auto* panel = new P;
    panel->takePlace(tabs, index);
    panel->createControls(root);
    return panel;
}

} // namespace

TextPage* Window1::textPage() const
{
    return m_input->textPage();
}

void Window1::CreatePanels()
{
    m_input = makePanel<InputPanel>(TabPanel1, 0, centralWidget());

    m_style = makePanel<StylePanel>(TabPanel1, 1, centralWidget());
    connect(m_style, &DesignPanel::toastRequested, this, &Window1::Toast);
    connect(m_style, &StylePanel::scaleChosen, this, [this](int scale) {
        if (ttQRinfo)
            ttQRinfo->setScale(scale);
    });
    connect(m_style, &StylePanel::levelChosen, this, [this](const QString& caption) {
        if (ttQRinfo)
            ttQRinfo->setpuFehlerkorrektur(caption);
    });

    m_logo = makePanel<LogoPanel>(TabPanel1, 2, centralWidget());
    connect(m_logo, &DesignPanel::toastRequested, this, &Window1::Toast);

    m_textLine = makePanel<TextLinePanel>(TabPanel1, 3, centralWidget());
    m_textLine->showLineOn(Canvas1, lblQRtext, m_input->textPage());
    connect(m_textLine, &DesignPanel::toastRequested, this, &Window1::Toast);

    m_check = makePanel<CheckPanel>(TabPanel1, 4, centralWidget());
}
