#include "mainwindow/panels/InputPanel.h"

#include "forms/ControlTable.h"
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
#include "mainwindow/panels/PanelRows.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"

using namespace ControlTable;
using PanelRows::makeOn;

InputPanel::InputPanel(QWidget* parent)
    : QWidget(parent)
{
}

void InputPanel::takePlace(TabPanel* panel, int index)
{
    panel->setPage(index, this);
    adoptPage(panel, this);
}

void InputPanel::CreateControls(QWidget* root)
{
    using P = InputPanel;
    // clang-format off
    build(*this, root, {
        ctl(&P::PagePanel1, "PagePanel1", here, 23, 490, 805, 189, L | T | R | B)
            .with([](PagePanel* p) { p->setPanelCount(14); }),
    });
    // clang-format on
    m_text = makeOn<TextPage>(PagePanel1, 0, root);
    makeOn<LinkPage>(PagePanel1, 1, root);
    makeOn<KontaktPage>(PagePanel1, 2, root);
    makeOn<WifiPage>(PagePanel1, 3, root);
    makeOn<TerminPage>(PagePanel1, 4, root);
    makeOn<GeodatenPage>(PagePanel1, 5, root);
    makeOn<OrtungNavigationPage>(PagePanel1, 6, root);
    makeOn<PPZahlungPage>(PagePanel1, 7, root);
    makeOn<PPSpendePage>(PagePanel1, 8, root);
    makeOn<PPMePage>(PagePanel1, 9, root);
    makeOn<IbanPage>(PagePanel1, 10, root);
    makeOn<GiroCodePage>(PagePanel1, 11, root);
    makeOn<TotpPage>(PagePanel1, 12, root);
    makeOn<TweetPage>(PagePanel1, 13, root);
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
    // clang-format off
    static constexpr CaptionPage Pages[] = {
        {"Eingabe", 0}, {"Links", 1}, {"Kontakt", 2}, {"WiFi", 3}, {"Termin", 4},
        {"PayPal Zahlungen", 7}, {"PayPal Spende", 8}, {"PayPal.Me", 9}, {"IBAN", 10},
        {"GiroCode", 11}, {"TOTP", 12},
    };
    // clang-format on
    for (const CaptionPage& row : Pages) {
        if (caption == QString::fromUtf8(row.caption))
            PagePanel1->setSelectedPanelIndex(row.page);
    }
}
