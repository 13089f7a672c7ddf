#pragma once

#include <QWidget>

class Canvas;
class CustomCheckBox;
class PagePanel;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

// What the three prompt pages of the prompt builder share: a prompt area, a copy icon and a
// help icon with one set of handlers, and Esc closing the window from any of their controls.
// A page owns its controls, builds its prompt and speaks to the window through signals.
class PromptPage : public QWidget
{
    Q_OBJECT

public:
    explicit PromptPage(QWidget* parent = nullptr);

    // Takes the place of page `index` (from 0) of `panel`; the controls are made after.
    void takePlace(PagePanel* panel, int index);

    // The area that holds the page's prompt.
    virtual QPlainTextEdit* promptArea() const = 0;
    // The prompt as it leaves the window: the area's text without white space around it.
    QString prompt() const;

    // Makes the page's prompt from its choices and shows it in the prompt area.
    virtual void buildPrompt() = 0;

signals:
    // The create button wrote a new prompt into the area.
    void promptBuilt();
    // The copy icon was clicked.
    void copyRequested(const QString& prompt);
    void helpRequested();
    // The prompt area now holds text, or holds none.
    void promptPresent(bool present);

protected:
    // Esc closes the window and is taken; any other key goes on to the control.
    bool closesOnEsc(QWidget* control, QKeyEvent* key);

    bool canHelpPrompt_MouseDown(Canvas* icon, int x, int y);
    void canHelpPrompt_MouseEnter(Canvas* icon);
    bool canPromptKopieren_MouseDown(Canvas* icon, int x, int y);
    void canPromptKopieren_MouseEnter(Canvas* icon);
    // Leaving an icon gives the window its standard arrow back.
    void icon_MouseExit(Canvas* icon);
    bool txtPrompt_KeyDown(QPlainTextEdit* area, QKeyEvent* key);
    void txtPrompt_TextChanged(QPlainTextEdit* area);

    // Replaces whatever the area holds by a new prompt.
    void showPrompt(const QString& prompt);

    // Settings the controls of every page share.
    static void pageLabel(QWidget* label);
    static void whiteField(QWidget* field);
    static void promptAreaStyle(QPlainTextEdit* area);
    static void copyIcon(Canvas* icon);
    static void helpIcon(Canvas* icon);
    static void createButton(QWidget* button);

    virtual void retranslateUi() = 0;
    void changeEvent(QEvent* event) override;
};
