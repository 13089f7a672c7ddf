#pragma once

#include <QImage>
#include <QString>
#include <atomic>
#include <memory>

#include "generation/QrCodeModel.h"
#include "mainwindow/panels/DesignPanel.h"

class Canvas;
class CustomButton;
class CustomCheckBox;
class PictureButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class QTimer;
class UpDownArrows;

// The logo tab: the picture on the code, its size and its place, and the automatic test
// that finds how large the logo may grow before the code stops being readable.
//
// The logo itself lives in the code's model (App::Code().logo()): the panel writes it, the
// preview, the check and the exports read it. The path caption shows the chosen file; the
// panel keeps the decoded file, so a change of size draws it again without reading it again.
class LogoPanel : public DesignPanel
{
    Q_OBJECT

public:
    explicit LogoPanel(QWidget* parent = nullptr);
    // Makes the panel's controls below the window's content area `root`.
    void CreateControls(QWidget* root);

    // True while the logo is kept on the middle of the code as it grows or shrinks.
    bool keepsLogoCentred() const;
    // The captions of the two sliders, from their values.
    void showSliderCaptions();
    // How many built-in templates the popup offers, in the program's language.
    void showTemplateCount();

    // The chosen logo file, as the path caption shows it; empty when none is chosen.
    QString logoPath() const;
    // Shows a path in the path caption (empty: no file) without reading the file; the
    // next switch-on or change of size reads it.
    void setLogoPath(const QString& path);

    // The picture the logo shows while neither a file nor a template is chosen, fitted.
    static QImage defaultPicture(int side);
    // Top left, on the preview, of a logo square of that side centred over the preview.
    // Halves are truncated toward zero in window coordinates.
    static QPoint centredPlace(const Canvas* preview, int side);

    bool autoCheckRunning() const { return m_auto != AutoCheck::Idle; }
    // The logo switch and the logo square's side, as the user sets them: a change runs the
    // switch's or the slider's handler.
    bool showsLogo() const;
    void setShowsLogo(bool on);
    int logoSide() const;
    void setLogoSide(int side);
    // The sides of the logo square the size slider offers.
    static constexpr int SmallestSide = 10;
    static constexpr int LargestSide = 1000;

    // What a document keeps of the tab besides the switch: the chosen file (empty: none)
    // and the logo square's side.
    struct Document
    {
        QString path;
        int side = 0;
    };
    Document document() const;
    // Takes a document's file and side with no template, without reading the file: the side
    // goes in while no file is named, so the resizing reads nothing, and the next switch-on
    // reads the file.
    void showDocument(const Document& document);

signals:
    // The automatic test has ended and left the logo at `size` pixels; `readable` tells
    // whether the code reads at that size.
    void autoCheckFinished(int size, bool readable);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* lblPfad = nullptr;             // the chosen picture's path, as typed
    QSlider* sliderPixelCanvas2 = nullptr; // logo size
    QLabel* lblPixelCanvas2 = nullptr;
    QGroupBox* placeGroup = nullptr; // the logo's place
    QLabel* lblPixel = nullptr;
    QSlider* sliderPixel = nullptr; // pixels per click
    PictureButton* upButton = nullptr;
    PictureButton* downButton = nullptr;
    PictureButton* rightButton = nullptr;
    PictureButton* leftButton = nullptr;
    PictureButton* centreButton = nullptr;
    Canvas* canHelpLogo = nullptr;
    QComboBox* popIcon = nullptr; // built-in logo templates
    QLabel* lblLogovorlagen = nullptr;
    QLabel* lblVorlagenzaehler = nullptr;
    UpDownArrows* UpDownPixelCanvas2 = nullptr;
    CustomCheckBox* logoSwitch = nullptr;
    CustomCheckBox* chkCenter = nullptr;
    CustomButton* pbBildauswaehlen = nullptr;
    CustomButton* pbBildloeschen = nullptr;
    CustomCheckBox* chkChecker = nullptr; // re-check on every change of the logo's size
    CustomButton* btnAutoCheck = nullptr;
    Canvas* canHelpLogo1 = nullptr;
    Canvas* canPromptGen = nullptr;

    void lblPfad_MouseEnter(QLabel* sender); // also lblVorlagenzaehler_MouseEnter
    bool canPromptGen_MouseDown(Canvas* sender, int x, int y);

    void sliderPixelCanvas2_ValueChanged(QSlider* sender);
    void sliderPixel_ValueChanged(QSlider* sender);
    void upButton_Pressed(PictureButton* sender);
    void downButton_Pressed(PictureButton* sender);
    void rightButton_Pressed(PictureButton* sender);
    void leftButton_Pressed(PictureButton* sender);
    void centreButton_Pressed(PictureButton* sender);
    bool canHelpLogo_MouseDown(Canvas* sender, int x, int y);
    void canHelpLogo_MouseEnter(Canvas* sender);
    void popIcon_SelectionChanged(QComboBox* sender, int row);
    void UpDownPixelCanvas2_DownPressed(UpDownArrows* sender);
    void UpDownPixelCanvas2_UpPressed(UpDownArrows* sender);
    void logoSwitch_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    // The switch, the size and the path show the logo the code's model holds.
    void Code_LogoSet(const QrCodeModel::Logo& logo);
    void chkCenter_ValueChanged(CustomCheckBox* sender, bool invokedByUser);
    void pbBildauswaehlen_Pressed(CustomButton* sender);
    void pbBildloeschen_Pressed(CustomButton* sender);
    void btnAutoCheck_Pressed(CustomButton* sender);
    bool canHelpLogo1_MouseDown(Canvas* sender, int x, int y);
    void canHelpLogo1_MouseEnter(Canvas* sender);

    void showSizeCaption();
    // A note in the program's language (none for another language code).
    void say(int kind, const QString& title, const QString& message);
    void switchOn();
    void switchOff();
    void untickLogoBox();
    // The controls that work only while the logo is on.
    void enableLogoControls(bool on);
    // Reads the chosen file into m_file; says why not (once per file) unless `quiet`.
    bool readLogoFile(const QString& path, bool quiet);
    // Builds the logo picture again for a square of `side` from its source (the chosen file
    // or the default picture). False when the caller is to stop: the file is gone.
    bool reloadLogo(int side);
    // The file's path no longer leads to a file: asks, once per path, for a new picture.
    void reportBrokenPath(const QString& path);
    void moveLogo(int dx, int dy);
    // The logo's picture, square and place in one change of the model.
    void showLogo(const QImage& picture, int side, bool centre);

    // Searching: the sizes are tried on copies of the preview off the user-interface thread;
    // SteppingBack: the slider stands at the size found and the window's own check confirms
    // it (or the test goes back a pixel at a time where it does not).
    enum class AutoCheck { Idle, Searching, SteppingBack };
    void autoCheckStep();
    void startSearch();
    void searchFinished(int firstUnreadable);
    void autoCheckVerdict(bool readable);
    void stopAutoCheck();
    void finishAutoCheck(bool readable, bool found);
    // The picture the logo square stretches at any size: the template, the file or the
    // default picture, as the size-change handling draws it.
    QImage logoSource() const;

    QImage m_file;          // the decoded logo file
    QString m_filePath;     // ... read from this path
    QString m_reportedPath; // a path whose failure the user was told of
    AutoCheck m_auto = AutoCheck::Idle;
    bool m_searchStarted = false;
    quint64 m_searchRun = 0;      // counts runs; a search answering for an older run is dropped
    quint64 m_searchRevision = 0; // the code's revision the search started from
    std::shared_ptr<std::atomic<bool>> m_stopSearch;
    bool m_switching = false;      // the switch's own handler is at work
    bool m_inAutoStep = false;     // a step is changing the size (a dialog may be open)
    QTimer* m_autoTimer = nullptr; // drives the automatic test between its stages
};
