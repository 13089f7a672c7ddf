#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class PagePanel;
class QLineEdit;
class RaziduzoTooltip;
class Window1;

// What every content page of the input tab shares: its place as one page of the page
// panel, the hover help that many of its controls bind, and the few services of the window
// that a form needs (the payload, the scale preset, toasts, help pages).
class ContentPage : public QWidget
{
    Q_OBJECT

public:
    explicit ContentPage(QWidget* parent = nullptr);

    // Takes the place of page `index` (from 0) of `panel`; the controls are made after.
    void takePlace(PagePanel* panel, int index);
    // The hover help shows the items of this tooltip controller (made after the pages).
    void setTooltips(RaziduzoTooltip* tooltips);
    // Gives the code this payload, as the payload area would hold it typed; the text page
    // shows it, and the window regenerates and checks the code.
    void setPayload(const QString& payload);

protected:
    // The tooltip controller arrived; pages with tooltips of their own register them here.
    virtual void tooltipsReady() {}
    RaziduzoTooltip* tooltips() const;

    // The window this page lives in; nullptr for a page shown on its own.
    Window1* mainWindow() const;
    // While the settings ask for it, a generate button first gives the code the scale of its
    // row of the scale popup (row n is scale n + 1).
    void presetScale(int row);
    // A toast of the window: 0 information, 1 warning, 2 error, 3 success.
    void toast(int kind, const QString& title, const QString& message);
    // The success toast after a file was saved.
    void savedToast();
    // A message box with the program's name as its title.
    void message(const QString& text, bool warning = true);
    // Reads the text aloud; says so when the system has no speech engine.
    void readAloud(const QString& text);
    // A page of the help site, at the help host the settings hold.
    void openHelpPage(const QString& path);
    // Opens a link that the user could have typed or pasted: http, https and mailto only;
    // anything else is refused with a warning toast and nothing is opened.
    void openTestLink(const QString& link);
    // An address of an outside service: the setting `key`, or `fallback` when it is unset or
    // not a bare https origin.
    QString serviceAddress(const QString& key, const QString& fallback) const;

    // Writes `text` into the field only when it differs, caret at the end, so the change
    // this causes finds nothing more to do.
    static void rewrite(QLineEdit* field, const QString& text);
    // Upper case for IBAN and BIC fields; the caret stays where it was.
    static void upperCase(QLineEdit* field);
    // The pointing hand over an icon and its help tag.
    static void pointWithTip(QWidget* icon, const QString& tip);

    // Hover help shared by many controls; each body works on its sender. A control
    // without a tooltip item gets no tooltip.
    void txtName_MouseMove(QWidget* sender, int x, int y);
    void txtName_MouseEnter(QWidget* sender);
    void txtName_MouseExit(QWidget* sender);
    // A press hides the tooltip and goes on as usual (the field takes the caret).
    bool txtName_MouseDown(QWidget* sender, int x, int y);
    // Leaving an icon: the window's own cursor is cleared (the icon keeps its pointing
    // hand) and the tooltip hidden.
    void canHelpTweet_MouseExit(QWidget* sender);
    // Entering a help icon: the pointing hand, and its tooltip in the current language,
    // made on the first entry and wrapped at maximumWidth.
    void helpIconEnter(QWidget* icon, const QString& text, int maximumWidth);
    // Slot for later work: the arrow cursor back after an icon.
    void canEinfLinks_MouseExit(QWidget* sender);
    // Slot for later work: the opening of the page's address and file controls.
    void txtName_Opening(QWidget* sender);

private:
    QPointer<RaziduzoTooltip> m_tooltips;
};
