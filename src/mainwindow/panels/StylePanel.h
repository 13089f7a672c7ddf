#pragma once

#include <QColor>
#include <QString>

#include "mainwindow/panels/DesignPanel.h"

class Canvas;
class ColorPicker;
class CustomButton;
class CustomCheckBox;
class Oval;
class QComboBox;
class QGroupBox;
class QLabel;
class QSize;
struct QrStyle;

// The colours-and-size tab: the code's two colours, its scale, border and error correction.
class StylePanel : public DesignPanel
{
    Q_OBJECT

public:
    explicit StylePanel(QWidget* parent = nullptr);
    // Makes the panel's controls below the window's content area `root`.
    void CreateControls(QWidget* root);

    // The code's background and module colours as the tab shows them.
    QColor background() const { return QRhg; }
    QColor foreground() const { return QRvg; }
    // Gives the code these colours; the captions and swatches follow the model.
    void setCodeColours(QColor back, QColor fore); // by value: callers pass the members

    // Fills the scale popup with the factors 1 to 20 and shows the code's scale on it; a
    // combo box left to itself would pick its first row, which is no choice of the user.
    void offerScales();
    // Gives the code the scale of row `row` of the scale popup (row n is scale n + 1).
    void chooseScaleRow(int row);
    // The error correction as its popup reads ("Niedrig (L)").
    QString levelCaption() const;
    // The size of the picture on show, and its caption.
    void showPictureSize(const QSize& size);
    QString pictureSizeText() const;
    // What the settings keep of the tab besides the colours: its save box and the rows of
    // its three popups (-1: none chosen). A choice runs the popup's handler.
    bool savesStyle() const;
    void setSavesStyle(bool on);
    int scaleRow() const;
    int borderRow() const;
    void chooseBorderRow(int row);
    int levelRow() const;
    void chooseLevelRow(int row);

    // What a document keeps of the tab: the rows of its three popups (-1: none chosen), the
    // code's colours and their captions as they read.
    struct Document
    {
        int levelRow = -1;
        int borderRow = -1;
        int scaleRow = -1;
        QColor background;
        QColor foreground;
        QString backgroundCaption;
        QString foregroundCaption;
    };
    Document document() const;
    // Shows a document: each row goes in through its popup, whose handler brings the code
    // along; no row (-1) gives the code what it has while nothing is chosen. The captions
    // read as given, so a colour keeps the notation the document wrote it in.
    void showDocument(const Document& document);

signals:
    // The scale factor (1 to 20) and the error correction (its caption) the popups show
    // now, for the preview's information tooltip.
    void scaleChosen(int scale);
    void levelChosen(const QString& caption);

private:
    QColor QRhg{255, 255, 255};
    QColor QRvg{0, 0, 0};

    // code colour group
    QGroupBox* colourGroup = nullptr;
    Oval* ovalVG = nullptr;
    QLabel* lblFarbwert2 = nullptr; // foreground colour text
    QLabel* lblFarbwert = nullptr;  // background colour text
    Oval* ovalHG = nullptr;
    CustomButton* pbFarbeHG = nullptr;
    CustomButton* pbFarbeVG = nullptr;
    Canvas* canQRcolorSwitch = nullptr;
    Canvas* canZufallsfarbe = nullptr;
    QLabel* lblHinweisZufFarben = nullptr;
    // matrix group
    QGroupBox* matrixGroup = nullptr;
    QLabel* lblScale = nullptr;
    QComboBox* scalePopup = nullptr;  // rows "1" to "20"
    QComboBox* borderPopup = nullptr; // rows "0" to "10"
    QLabel* lblRand = nullptr;
    QComboBox* puFehlerkorrektur = nullptr; // error correction L, M, Q, H
    QLabel* lblRand1 = nullptr;
    Canvas* canHelpFehlerkorr = nullptr;
    Canvas* canHelpScale = nullptr;
    QLabel* lblPix = nullptr;
    QLabel* lblScale1 = nullptr;
    CustomCheckBox* chkFGsave = nullptr;
    ColorPicker* backgroundPicker = nullptr;
    ColorPicker* foregroundPicker = nullptr;

    // Brings colours, captions, swatches and popup rows to what the code's model holds;
    // the popups' own handlers stay quiet, since the model has the values already.
    void showStyle(const QrStyle& style);
    void showColours(const QColor& back, const QColor& fore);
    void showRow(QComboBox* popup, int row);

    void pbFarbeHG_Pressed(CustomButton* sender);
    void pbFarbeVG_Pressed(CustomButton* sender);
    void backgroundPicker_ColorSelected(ColorPicker* sender, const QColor& color);
    void foregroundPicker_ColorSelected(ColorPicker* sender, const QColor& color);
    void picker_Closed(ColorPicker* sender); // both pickers
    bool canQRcolorSwitch_MouseDown(Canvas* sender, int x, int y);
    void canQRcolorSwitch_MouseEnter(Canvas* sender);
    bool canZufallsfarbe_MouseDown(Canvas* sender, int x, int y);
    void canZufallsfarbe_MouseEnter(Canvas* sender);
    void scalePopup_SelectionChanged(QComboBox* sender, int row);
    void borderPopup_Opening(QComboBox* sender);
    void borderPopup_SelectionChanged(QComboBox* sender, int row);
    void puFehlerkorrektur_Opening(QComboBox* sender);
    void puFehlerkorrektur_SelectionChanged(QComboBox* sender, int row);
    bool canHelpFehlerkorr_MouseDown(Canvas* sender, int x, int y);
    void canHelpFehlerkorr_MouseEnter(Canvas* sender);
    bool canHelpScale_MouseDown(Canvas* sender, int x, int y);
    void canHelpScale_MouseEnter(Canvas* sender);
    void chkFGsave_MouseEnter(CustomCheckBox* sender);
    void chkFGsave_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    bool lblFarbwert_MouseDown(QLabel* sender, int x, int y);
    bool lblFarbwert2_MouseDown(QLabel* sender, int x, int y);
};
