#include "mainwindow/panels/InputPanel.h"

#include <utility>

#include "app/App.h"
#include "forms/ControlTable.h"
#include "generation/LocalText.h"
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

namespace {

template <typename P>
ContentPage* makePage(PagePanel* panel, int index, QWidget* root)
{
    return PanelRows::makeOn<P>(panel, index, root);
}

// The input tab's caption per page, in the order of the page panel. The map page names the
// tab after its chosen map service itself.
// clang-format off
const LocalText kPageCaptions[] = {
    {QStringLiteral("Eingabe"), QStringLiteral("Input")},
    {QStringLiteral("Links"), QStringLiteral("Links")},
    {QStringLiteral("Kontakt"), QStringLiteral("Contact")},
    {QStringLiteral("WiFi"), {}},
    {QStringLiteral("Termin"), QStringLiteral("Date")},
    {},
    {QStringLiteral("Ortung und Navigation"), QStringLiteral("Localisation and navigation")},
    {QStringLiteral("PayPal Zahlungen"), QStringLiteral("PayPal Payments")},
    {QStringLiteral("PayPal Spende"), QStringLiteral("PayPal Donation")},
    {QStringLiteral("PayPal.Me"), QStringLiteral("PayPal.Me")},
    {QStringLiteral("IBAN"), {}},
    {QStringLiteral("GiroCode"), {}},
    {QStringLiteral("TOTP"), {}},
    {QStringLiteral("X (ehemals Twitter) Tweet"), QStringLiteral("X (formerly Twitter) Tweet")},
};
// clang-format on

} // namespace

InputPanel::InputPanel(QWidget* parent)
    : QWidget(parent)
{
    // In the order of the page panel.
    auto slot = [](const QMetaObject& meta, ContentPage* (*make)(PagePanel*, int, QWidget*)) {
        Slot s;
        s.meta = &meta;
        s.make = make;
        return s;
    };
    m_pages = {
        slot(TextPage::staticMetaObject, makePage<TextPage>),
        slot(LinkPage::staticMetaObject, makePage<LinkPage>),
        slot(KontaktPage::staticMetaObject, makePage<KontaktPage>),
        slot(WifiPage::staticMetaObject, makePage<WifiPage>),
        slot(TerminPage::staticMetaObject, makePage<TerminPage>),
        slot(GeodatenPage::staticMetaObject, makePage<GeodatenPage>),
        slot(OrtungNavigationPage::staticMetaObject, makePage<OrtungNavigationPage>),
        slot(PPZahlungPage::staticMetaObject, makePage<PPZahlungPage>),
        slot(PPSpendePage::staticMetaObject, makePage<PPSpendePage>),
        slot(PPMePage::staticMetaObject, makePage<PPMePage>),
        slot(IbanPage::staticMetaObject, makePage<IbanPage>),
        slot(GiroCodePage::staticMetaObject, makePage<GiroCodePage>),
        slot(TotpPage::staticMetaObject, makePage<TotpPage>),
        slot(TweetPage::staticMetaObject, makePage<TweetPage>),
    };
}

void InputPanel::takePlace(TabPanel* panel, int index)
{
    m_tabs = panel;
    m_tab = index;
    panel->setPage(index, this);
    adoptPage(panel, this);
}

void InputPanel::CreateControls(QWidget* root)
{
    using P = InputPanel;
    m_root = root;
    // clang-format off
    build(*this, root, {
        ctl(&P::PagePanel1, "PagePanel1", here, 23, 490, 805, 189, L | T | R | B)
            .with([n = int(m_pages.size())](PagePanel* p) { p->setPanelCount(n); }),
    });
    // clang-format on
    m_text = static_cast<TextPage*>(page(0));
    // Whoever changes the page, the tab names the one on show.
    connect(PagePanel1, &PagePanel::PanelChanged, this, &InputPanel::nameTab);
}

void InputPanel::setPageSetup(std::function<void(ContentPage*)> setup)
{
    m_setup = std::move(setup);
    for (const Slot& s : std::as_const(m_pages)) {
        if (s.made && m_setup)
            m_setup(s.made);
    }
}

ContentPage* InputPanel::page(int index)
{
    if (index < 0 || index >= m_pages.size() || !PagePanel1)
        return nullptr;
    if (m_pages[index].made)
        return m_pages[index].made;
    ContentPage* made = m_pages[index].make(PagePanel1, index, m_root);
    m_pages[index].made = made;
    if (index == 0)
        return made; // made with the window: the window's own opening follows
    // The window may have another size than the one the controls are placed for.
    made->setGeometry(PagePanel1->rect());
    relayout(made);
    if (m_setup)
        m_setup(made);
    placeInFocusChain(index);
    // The page's controls open now, as the window's did when it opened.
    runOpening(m_root);
    // What was given to the page while it was not made yet.
    const QList<Kept> kept = std::exchange(m_pages[index].kept, {});
    for (const Kept& k : kept)
        k.apply(made);
    return made;
}

// The Tab key moves through the pages in the order of the panel, as if every page had been
// made with the window: the new page's controls go right after those of the nearest earlier
// page that is made (the text page at least), not after everything made since.
void InputPanel::placeInFocusChain(int index)
{
    ContentPage* page = m_pages[index].made;
    QWidget* before = nullptr;
    for (int earlier = index - 1; earlier >= 0 && !before; --earlier)
        before = m_pages[earlier].made;
    if (!before)
        return;
    // The last control of the earlier page in the window's focus chain, and the new page's
    // controls in their own order.
    QWidget* anchor = before;
    QList<QWidget*> ours;
    QWidget* start = window();
    QWidget* w = start;
    // Only controls that take focus have a place in the order (Qt orders no others).
    do {
        if (w->focusPolicy() != Qt::NoFocus) {
            if (before->isAncestorOf(w))
                anchor = w;
            else if (page->isAncestorOf(w))
                ours << w;
        }
        w = w->nextInFocusChain();
    } while (w && w != start);
    if (anchor == before)
        return; // an earlier page without a control that takes focus: nothing to follow
    for (QWidget* control : std::as_const(ours)) {
        QWidget::setTabOrder(anchor, control);
        anchor = control;
    }
}

int InputPanel::madePageCount() const
{
    return int(std::count_if(m_pages.cbegin(), m_pages.cend(), [](const Slot& s) { return s.made != nullptr; }));
}

int InputPanel::indexOf(const QMetaObject& meta) const
{
    for (qsizetype i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i].meta == &meta)
            return int(i);
    }
    return -1;
}

ContentPage* InputPanel::madeAt(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages[index].made : nullptr;
}

void InputPanel::keep(int index, const void* key, const QVariant& value, std::function<void(ContentPage*)> apply)
{
    if (index < 0 || index >= m_pages.size())
        return;
    Slot& s = m_pages[index];
    if (s.made) {
        apply(s.made);
        return;
    }
    for (Kept& k : s.kept) {
        if (k.key == key) {
            k = {key, value, std::move(apply)};
            return;
        }
    }
    s.kept.append({key, value, std::move(apply)});
}

std::optional<QVariant> InputPanel::kept(int index, const void* key) const
{
    if (index < 0 || index >= m_pages.size())
        return std::nullopt;
    for (const Kept& k : m_pages[index].kept) {
        if (k.key == key)
            return k.value;
    }
    return std::nullopt;
}

void InputPanel::showPage(int index)
{
    if (!page(index))
        return;
    PagePanel1->setSelectedPanelIndex(index);
    // Also when the page was on show already, under a caption that named another.
    nameTab();
}

void InputPanel::nameTab()
{
    if (!m_tabs || !PagePanel1)
        return;
    const int index = PagePanel1->SelectedPanelIndex();
    if (index < 0 || index >= int(std::size(kPageCaptions)))
        return;
    const QString language = App::instance() ? App::instance()->Sprache.toUpper() : QStringLiteral("DE");
    const LocalText& caption = kPageCaptions[index];
    QString text = caption.en.isNull() ? caption.de : caption.in(language);
    if (index == indexOf(GeodatenPage::staticMetaObject)) {
        const bool named = language == QLatin1String("DE") || language == QLatin1String("EN");
        text = named ? page<GeodatenPage>()->tabCaption() : QString();
    }
    if (!text.isNull())
        m_tabs->setTabCaption(m_tab, text);
}
