#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

#include "generation/QrCodeModel.h"
#include "mainwindow/panels/DesignPanel.h"

class Canvas;
class ColorPicker;
class CustomButton;
class CustomCheckBox;
class CustomRadioButton;
class Oval;
class PictureButton;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QSlider;
class TextPage;

// The text-line tab: a line of text over the code, its switch, text, letter case and
// spacing, style, colour, font, size and place, and the tools that fill it.
class TextLinePanel : public DesignPanel
{
    Q_OBJECT

public:
    explicit TextLinePanel(QWidget* parent = nullptr);
    // Makes the panel's controls below the window's content area `root`.
    void CreateControls(QWidget* root);
    // The line is drawn by `line` over the code preview `preview`; `text` is the text page,
    // whose payload the line may take over.
    void showLineOn(Canvas* preview, QLabel* line, TextPage* text);

    // The line's colour: the one chosen (by the picker, a tool, the settings or a document),
    // black included, or the default its caption shows while none has been chosen yet.
    QColor textColour() const;
    // Sets the line's colour with its caption and swatch.
    void setTextColour(const QColor& colour);
    // The captions of the size and step sliders, from their values.
    void showSliderCaptions();
    // The text-line field; a text written here by a tool window is shown as the field's own.
    QString lineText() const;
    void setLineText(const QString& text);
    // The save box of the line's colour.
    bool savesTextColour() const;
    void setSavesTextColour(bool on);
    // The line's switch, as the user sets it: a change runs the switch's handler.
    bool showsLine() const;
    void setShowsLine(bool on);
    // How many fonts the font popup offers, and the sizes its slider offers.
    int fontCount() const;
    static constexpr int SmallestFontSize = 1;
    static constexpr int LargestFontSize = 100;
    // The most characters the line's field holds; a longer text would be cut off there.
    static constexpr int LongestLine = 32767;

    // What a document keeps of the line besides its switch and place.
    struct Document
    {
        QString text;
        int fontRow = -1;   // of the font popup; -1: none chosen
        QString fontFamily; // the family of that row, without a maker; empty: none chosen, or not known
        bool spacing = false;
        int fontSize = 0;
        QColor colour;
        QString colourCaption;
        bool bold = false;
        bool italic = false;
        bool underline = false;
    };
    Document document() const;
    // The font popup's row of a document's font: the row of its family where it names one
    // (see TextLineFonts::rowOf), else its row; NoSuchFont where this machine does not have it.
    static constexpr int NoSuchFont = -2;
    int fontRowOf(const Document& document) const;
    // Shows a document through the controls, whose handlers bring the line along. A font
    // this machine does not have leaves the font as it is (while none is chosen, document()
    // still names the document's font); the colour's caption reads as
    // given, so the colour keeps the notation the document wrote it in.
    void showDocument(const Document& document);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Empty until a colour is chosen; every colour, black too, is a choice.
    std::optional<QColor> TextFarbe;
    // A document's font this machine does not have, opened while no font was chosen; it
    // goes when a font is chosen or another document opens.
    struct KeptFont
    {
        int row = -1;
        QString family;
    };
    std::optional<KeptFont> m_keptFont;
    // "Textlänge!" said for the present text line: once while the line stays full, not
    // once per refused key.
    bool m_lineRefusalShown = false;
    bool m_switching = false; // the switch's own handler is at work
    Canvas* m_preview = nullptr;
    QLabel* m_line = nullptr;
    TextPage* m_text = nullptr;

    CustomCheckBox* lineSwitch = nullptr;
    QLineEdit* txtText = nullptr;
    QLabel* lblSchriftart = nullptr;
    QComboBox* fontPopup = nullptr;
    QLabel* lblBuchstaben = nullptr;
    CustomRadioButton* optTXTtextfeld = nullptr;
    CustomRadioButton* optTXTklein = nullptr;
    CustomRadioButton* optTXTgross = nullptr;
    CustomCheckBox* chkAbstand = nullptr;
    CustomCheckBox* chkFett = nullptr;
    CustomCheckBox* chkKursiv = nullptr;
    CustomCheckBox* chkUnterstrichen = nullptr;
    CustomCheckBox* chkTXTsave = nullptr;
    CustomButton* pbTextfarbe = nullptr;
    Oval* ovalTextfarbe = nullptr;
    QLabel* lblFarbwertText = nullptr;
    QLabel* lblSchriftgroesse = nullptr;
    QSlider* sliderSchriftgroesse = nullptr;
    QComboBox* popTXTEmojis = nullptr;
    Canvas* canHelpText = nullptr;
    Canvas* canEinfTXT = nullptr;
    Canvas* canTextListe = nullptr;
    Canvas* canPromptGen1 = nullptr;
    Canvas* canZufallsfarbeTXT = nullptr;
    Canvas* canMatrix2Textcolor = nullptr;
    QGroupBox* placeGroup = nullptr; // the line's place
    QLabel* lblPixelText = nullptr;
    QSlider* sliderPixelText = nullptr; // pixels per click
    PictureButton* upButton = nullptr;
    PictureButton* downButton = nullptr;
    PictureButton* rightButton = nullptr;
    PictureButton* leftButton = nullptr;
    PictureButton* centreButton = nullptr;
    ColorPicker* colourPicker = nullptr;

    void lineSwitch_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    // The controls that work only while the line is on.
    void enableLineControls(bool on);
    // The switch and the colour show the line the code's model holds.
    void Code_TextLineSet(const QrCodeModel::TextLine& line);
    void showTextColour(const QColor& colour);
    void txtText_TextChanged(QLineEdit* sender);
    bool txtText_KeyDown(QLineEdit* sender, QKeyEvent* key);
    void TextPage_PayloadChanged(const QString& payload);
    void TextPage_TakeOverSwitched(bool on);
    void chkAbstand_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void chkFett_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void chkKursiv_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void chkUnterstrichen_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void optTXTtextfeld_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void optTXTklein_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void optTXTgross_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void chkTXTsave_MouseEnter(CustomCheckBox* sender);
    void pbTextfarbe_Pressed(CustomButton* sender);
    void colourPicker_ColorSelected(ColorPicker* sender, const QColor& color);
    void colourPicker_Closed(ColorPicker* sender);
    bool lblFarbwertText_MouseDown(QLabel* sender, int x, int y);
    void sliderSchriftgroesse_ValueChanged(QSlider* sender);
    void fontPopup_Opening(QComboBox* sender);
    void fontPopup_SelectionChanged(QComboBox* sender, int row);
    void sliderPixelText_ValueChanged(QSlider* sender);
    void upButton_Pressed(PictureButton* sender);
    void downButton_Pressed(PictureButton* sender);
    void rightButton_Pressed(PictureButton* sender);
    void leftButton_Pressed(PictureButton* sender);
    void centreButton_Pressed(PictureButton* sender);
    void popTXTEmojis_SelectionChanged(QComboBox* sender, int row);
    bool canHelpText_MouseDown(Canvas* sender, int x, int y);
    void canHelpText_MouseEnter(Canvas* sender);
    bool canEinfTXT_MouseDown(Canvas* sender, int x, int y);
    void canEinfTXT_MouseEnter(Canvas* sender);
    bool canTextListe_MouseDown(Canvas* sender, int x, int y);
    void canTextListe_MouseEnter(Canvas* sender);
    bool canPromptGen1_MouseDown(Canvas* sender, int x, int y);
    bool canZufallsfarbeTXT_MouseDown(Canvas* sender, int x, int y);
    void canZufallsfarbeTXT_MouseEnter(Canvas* sender);
    bool canMatrix2Textcolor_MouseDown(Canvas* sender, int x, int y);
    void canMatrix2Textcolor_MouseEnter(Canvas* sender);

    // Applies the letter case to App::Werbetext1 and shows the line, spaced or not.
    void Textabstand(bool spacing);
    int letterCaseOption() const;
    bool textLineFits(const QString& text) const;
    void moveTextLine(int dx, int dy);
    void editTextLine(const std::function<void(QrCodeModel::TextLine&)>& edit);
    void setTextLineText(const QString& text);
};
