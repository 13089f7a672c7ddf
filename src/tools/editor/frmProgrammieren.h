#pragma once

#include <QDialog>

#include "app/AppServices.h"
#include "widgets/htmlarea/HTMLColoredTextArea.h"

class CustomButton;
class PagePanel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QVBoxLayout;
template <typename Window>
class SingleWindow;

// The code editor: a plain-text editor for the payload with search and replace, its own
// file and print commands, and the hand-over of the text to the main window.
//
// It is modal over the whole program but runs in the program's own event loop: the openers
// return at once, and the text reaches the main window only through the hand-over buttons,
// which write the main window's payload.
class frmProgrammieren : public QDialog
{
    Q_OBJECT

public:
    // The one open editor, or a new one (not shown yet). A closed editor is gone: asking
    // again builds a new, empty one. Services given replace the editor's: they take its text
    // over into the main window.
    static frmProgrammieren* instance(const AppServices* services = nullptr);
    static bool isOpen();
    // Shows the editor: as it is (a new one is empty), or with the main window's payload.
    static frmProgrammieren* showEmpty(const AppServices* services = nullptr);
    static frmProgrammieren* showWithPayload(const AppServices* services = nullptr);

    ~frmProgrammieren() override;

    // The text as typed: no-break spaces and other special spaces stay what they are.
    QString text() const;

    PagePanel* PagePanel1 = nullptr;
    HTMLColoredTextArea* txtProgrammierung = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtSuchbegriff = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPlainTextEdit* txtErsetzung = nullptr;
    CustomButton* pbAbbrechen = nullptr;
    CustomButton* pbTesten = nullptr;
    CustomButton* pbGenerieren = nullptr;
    CustomButton* Button2 = nullptr;
    CustomButton* Button1 = nullptr;

    void pbAbbrechen_Pressed(CustomButton* sender);
    void pbTesten_Pressed(CustomButton* sender);
    void pbGenerieren_Pressed(CustomButton* sender);
    void Button2_Pressed(CustomButton* sender);
    void Button1_Pressed(CustomButton* sender);

    // Menu commands; each reports the item as handled.
    bool DateiFensterschliessen_Action();
    bool DateiNeu_Action();
    bool DateiSpeichernunter_Action();
    bool DateiOeffnen_Action();
    bool BearbeitenSuchenundersetzen_Action();
    bool DateiDrucken_Action();
    // Prints the text on one page of the printer; false when the printer cannot be opened.
    bool printText(QPrinter& printer) const;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class SingleWindow<frmProgrammieren>;
    AppServices m_services;
    frmProgrammieren();
    void CreateControls();
    void AddMenuHandlers();
    void Event_Opening();
    void Sprache();
    void handOver(bool setScale);

    QVBoxLayout* m_layout = nullptr;
    // Window coordinate (0, 0): the top left corner below the menu bar.
    QWidget* m_content = nullptr;
};
