#include "mainwindow/panels/InputPanel.h"

#include "mainwindow/ControlTable.h"
#include "mainwindow/pages/GeodatenPage.h"
#include "mainwindow/pages/GiroCodePage.h"
#include "mainwindow/pages/IbanPage.h"
#include "mainwindow/pages/KontaktPage.h"
#include "mainwindow/pages/LinkPage.h"
#include "mainwindow/pages/OrtungNavigationPage.h"
#include "mainwindow/pages/PPMePage.h"
#include "mainwindow/pages/PPSpendePage.h"
#include "mainwindow/pages/PPZahlungPage.h"
#include "mainwindow/pages/TerminPage.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/pages/TotpPage.h"
#include "mainwindow/pages/TweetPage.h"
#include "mainwindow/pages/WifiPage.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"

using namespace ControlTable;

namespace {

// Puts a new page of class P in place of page `index` (from 0) and makes its controls.
template <typename P>
P* makePage(PagePanel* panel, int index, QWidget* root)
{
    auto* page = new P;
    page->takePlace(panel, index);
    page->createControls(root);
    return page;
}

} // namespace

InputPanel::InputPanel(QWidget* parent)
    : QWidget(parent)
{
}

void InputPanel::takePlace(TabPanel* panel, int index)
{
    panel->setPage(index, this);
    adoptPage(panel, this);
}

void InputPanel::createControls(QWidget* root)
{
    using P = InputPanel;
    build(*this, root, {
        ctl(&P::PagePanel1, "PagePanel1", here, 23, 490, 805, 189, L | T | R | B)
            .with([](PagePanel* p) { p->setPanelCount(14); }),
    });
    m_text = makePage<TextPage>(PagePanel1, 0, root);
    makePage<LinkPage>(PagePanel1, 1, root);
    makePage<KontaktPage>(PagePanel1, 2, root);
    makePage<WifiPage>(PagePanel1, 3, root);
    makePage<TerminPage>(PagePanel1, 4, root);
    makePage<GeodatenPage>(PagePanel1, 5, root);
    makePage<OrtungNavigationPage>(PagePanel1, 6, root);
    makePage<PPZahlungPage>(PagePanel1, 7, root);
    makePage<PPSpendePage>(PagePanel1, 8, root);
    makePage<PPMePage>(PagePanel1, 9, root);
    makePage<IbanPage>(PagePanel1, 10, root);
    makePage<GiroCodePage>(PagePanel1, 11, root);
    makePage<TotpPage>(PagePanel1, 12, root);
    makePage<TweetPage>(PagePanel1, 13, root);
}

void InputPanel::showPage(int index)
{
    PagePanel1->setSelectedPanelIndex(index);
}

void InputPanel::showPageNamed(const QString& caption)
{
    struct CaptionPage
    {
        const char* caption;
        int page;
    };
    static constexpr CaptionPage Pages[] = {
        {"Eingabe", 0}, {"Links", 1}, {"Kontakt", 2}, {"WiFi", 3}, {"Termin", 4},
        {"PayPal Zahlungen", 7}, {"PayPal Spende", 8}, {"PayPal.Me", 9}, {"IBAN", 10},
        {"GiroCode", 11}, {"TOTP", 12},
    };
    for (const CaptionPage& row : Pages) {
        if (caption == QString::fromUtf8(row.caption))
            PagePanel1->setSelectedPanelIndex(row.page);
    }
}
