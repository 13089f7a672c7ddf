// The window's language: German or English texts on every control, menu and toolbar item.
#include "mainwindow/Window1.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "app/Language.h"
#include "forms/ControlTable.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/panels/StylePanel.h"
#include "widgets/tooltip/tooltipContainerVC3.h"

void Window1::Sprache(const QString& code)
{
    // Language::apply refuses any other code and then changes nothing.
    if (!Language::apply(code))
        return;
    // The same language again hears of no change; its texts are set all the same, so the
    // tab of the check loses an old verdict either way.
    showTabCaptions();
    // The sample payload of the language, with the caret after it; the preview and its
    // check follow it.
    textPage()->setPayload(tr("Mein erster QR-Code!"));
    textPage()->payloadArea()->moveCursor(QTextCursor::End);
    update();
}

void Window1::changeEvent(QEvent* event)
{
    // Before the pages and panels hear of it: they build their counted texts on these.
    if (event->type() == QEvent::LanguageChange && TabPanel1) {
        ControlTable::retranslate(centralWidget());
        showTabCaptions();
        if (ttQRinfo)
            ttQRinfo->setpuFehlerkorrektur(m_style->levelCaption());
    }
    QMainWindow::changeEvent(event);
}
