// The window composed of its pages and panels.
#include "mainwindow/Window1.h"

#include "mainwindow/pages/GeodatenPage.h"
#include "mainwindow/pages/GiroCodePage.h"
#include "mainwindow/pages/IbanPage.h"
#include "mainwindow/pages/KontaktPage.h"
#include "mainwindow/pages/LinkPage.h"
#include "mainwindow/pages/OrtungNavigationPage.h"
#include "mainwindow/pages/PPMePage.h"
#include "mainwindow/pages/PPSpendePage.h"
#include "mainwindow/pages/PPZahlungPage.h"
#include "mainwindow/pages/TextPage.h"
#include "mainwindow/pages/TerminPage.h"
#include "mainwindow/pages/TotpPage.h"
#include "mainwindow/pages/TweetPage.h"
#include "mainwindow/pages/WifiPage.h"
#include "mainwindow/panels/CheckPanel.h"
#include "mainwindow/panels/LogoPanel.h"
#include "widgets/PagePanel.h"
#include "widgets/TabPanel.h"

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

void Window1::CreatePages()
{
    m_text = makePage<TextPage>(PagePanel1, 0, centralWidget());
    connect(m_text, &TextPage::payloadChanged, this, &Window1::TextPage_PayloadChanged);
    connect(m_text, &TextPage::takeOverSwitched, this, &Window1::TextPage_TakeOverSwitched);
    m_link = makePage<LinkPage>(PagePanel1, 1, centralWidget());
    m_kontakt = makePage<KontaktPage>(PagePanel1, 2, centralWidget());
    m_wifi = makePage<WifiPage>(PagePanel1, 3, centralWidget());
    m_termin = makePage<TerminPage>(PagePanel1, 4, centralWidget());
    m_geodaten = makePage<GeodatenPage>(PagePanel1, 5, centralWidget());
    m_ortungNavigation = makePage<OrtungNavigationPage>(PagePanel1, 6, centralWidget());
    m_ppZahlung = makePage<PPZahlungPage>(PagePanel1, 7, centralWidget());
    m_ppSpende = makePage<PPSpendePage>(PagePanel1, 8, centralWidget());
    m_ppMe = makePage<PPMePage>(PagePanel1, 9, centralWidget());
    m_iban = makePage<IbanPage>(PagePanel1, 10, centralWidget());
    m_giroCode = makePage<GiroCodePage>(PagePanel1, 11, centralWidget());
    m_totp = makePage<TotpPage>(PagePanel1, 12, centralWidget());
    m_tweet = makePage<TweetPage>(PagePanel1, 13, centralWidget());

    m_logo = new LogoPanel;
    m_logo->takePlace(TabPanel1, 2);
    m_logo->createControls(centralWidget());
    connect(m_logo, &DesignPanel::toastRequested, this, &Window1::Toast);

    m_check = new CheckPanel;
    m_check->takePlace(TabPanel1, 4);
    m_check->createControls(centralWidget());
}
