#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class ContentPage;
class PagePanel;
class TabPanel;
class TextPage;

// The input tab: the page panel with the 14 content pages, one per kind of code. The text
// page is made with the tab; every other page when it is first shown or asked for, so a
// start pays only for the page the user sees.
class InputPanel : public QWidget
{
    Q_OBJECT

public:
    explicit InputPanel(QWidget* parent = nullptr);

    // Takes the place of tab `index` (from 0) of `panel`; the controls are made after.
    void takePlace(TabPanel* panel, int index);
    // Makes the page panel and the text page below the window's content area `root`.
    void CreateControls(QWidget* root);
    // What the window does to each page once it is made (its tooltips, tab order and popup
    // lists); done at once to the pages made so far.
    void setPageSetup(std::function<void(ContentPage*)> setup);

    // The text page, whose payload area holds the code's text.
    TextPage* textPage() const { return m_text; }
    // Page `index` (from 0), made now if it was not yet; nullptr for no such page.
    ContentPage* page(int index);
    // The page of class P, made now if it was not yet.
    template <typename P>
    P* page()
    {
        return static_cast<P*>(page(indexOf(P::staticMetaObject)));
    }
    // The page of class P if it has been made, else nullptr.
    template <typename P>
    P* madePage() const
    {
        return static_cast<P*>(madeAt(indexOf(P::staticMetaObject)));
    }
    // How many of the 14 pages have been made.
    int madePageCount() const;

    // A value for page P that is not made yet: `apply` gives it to the page once it is made,
    // and keptValue(key) answers it until then. A made page takes the value at once.
    template <typename P>
    void keepForPage(const void* key, const QVariant& value, std::function<void(P*)> apply)
    {
        keep(indexOf(P::staticMetaObject), key, value, [apply](ContentPage* page) { apply(static_cast<P*>(page)); });
    }
    // The value kept under `key` for page P while it is not made.
    template <typename P>
    std::optional<QVariant> keptValue(const void* key) const
    {
        return kept(indexOf(P::staticMetaObject), key);
    }

    // Shows page `index` (from 0) of the page panel; the input tab is named after it.
    void showPage(int index);
    // Names the input tab after the page on show (the map page after its chosen service), in
    // the language of App::Sprache; a language without that text leaves the caption as it is.
    void nameTab();

private:
    // A value given to a page not made yet, and how the page takes it.
    struct Kept
    {
        const void* key = nullptr;
        QVariant value;
        std::function<void(ContentPage*)> apply;
    };
    struct Slot
    {
        const QMetaObject* meta = nullptr;
        ContentPage* (*make)(PagePanel*, int, QWidget*) = nullptr;
        ContentPage* made = nullptr;
        QList<Kept> kept; // in the order first given; a later value for a key replaces it
    };

    int indexOf(const QMetaObject& meta) const;
    ContentPage* madeAt(int index) const;
    void placeInFocusChain(int index);
    void keep(int index, const void* key, const QVariant& value, std::function<void(ContentPage*)> apply);
    std::optional<QVariant> kept(int index, const void* key) const;

    PagePanel* PagePanel1 = nullptr;
    TabPanel* m_tabs = nullptr;
    int m_tab = -1;
    QWidget* m_root = nullptr;
    TextPage* m_text = nullptr;
    QList<Slot> m_pages;
    std::function<void(ContentPage*)> m_setup;
};
