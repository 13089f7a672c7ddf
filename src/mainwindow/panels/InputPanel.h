#pragma once

#include <QWidget>

class PagePanel;
class TabPanel;
class TextPage;

// The input tab: the page panel with the 14 content pages, one per kind of code.
class InputPanel : public QWidget
{
    Q_OBJECT

public:
    explicit InputPanel(QWidget* parent = nullptr);

    // Takes the place of tab `index` (from 0) of `panel`; the controls are made after.
    void takePlace(TabPanel* panel, int index);
    // Makes the page panel and its pages below the window's content area `root`.
    void CreateControls(QWidget* root);

    // The text page, whose payload area holds the code's text.
    TextPage* textPage() const { return m_text; }
    // Shows page `index` (from 0) of the page panel.
    void showPage(int index);
    // Shows the page that a caption of the input tab names ("Kontakt", "WiFi", ...); any
    // other caption leaves the page as it is.
    void showPageNamed(const QString& caption);

private:
    PagePanel* PagePanel1 = nullptr;
    TextPage* m_text = nullptr;
};
