#pragma once

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "canvas/Composition.h"
#include "canvas/CompositionCheck.h"
#include "generation/PreviewCheck.h"

class BackgroundPictureDownload;
class BackgroundTile;
class Canvas;
class CustomCheckBox;
class FilledShape;
class Oval;
class PictureButton;
class PreviewRunner;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QNetworkAccessManager;
class QPainter;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSlider;
class QTimer;
class RaziduzoSettings;
class ToastControl;

// What the designer takes from the rest of the program.
struct LeinwandInput
{
    // The code picture as the preview shows it; empty: made from the code model (App::Code()),
    // logo and text line included.
    std::function<QImage()> capturePreview;
    // Receives every snapshot, as the main window keeps its latest one.
    std::function<void(const QImage&)> keepSnapshot;
    // Runs `handOut` (a save or a copy) once the code on show is the input's and its picture
    // can be made; otherwise tells the user why, as every route out of the main window does,
    // over `asker` (the designer). A route waits at most once. Empty: the work runs at once.
    std::function<void(const QString& route, const std::function<bool()>& handOut, QWidget* asker)> handOutGate;
    // Where the addresses of the online backgrounds and the help page are kept; none: the
    // defaults.
    RaziduzoSettings* settings = nullptr;
};

// The canvas designer: puts the current code on a single colour, a two-colour gradient or
// a picture (built-in, free, local or online), with a margin, a size of its own and a
// background turned in quarter turns, and saves the result as JPEG or PNG or copies it.
// Nothing of it outlives the window: each opening starts from the defaults.
class frmLeinwand : public QDialog
{
    Q_OBJECT

public:
    // The designer's state besides its controls.
    struct Model
    {
        QColor Hintergrund{254, 191, 48};          // colour 1: the single colour, the gradient's start
        bool Leinwand_einfarbig = false;           // single-colour mode
        QImage myImage;                            // picture of the tile under the pointer
        qint64 AnzahlOnline = 0;                   // online backgrounds in the menu
        bool Leinwand_verlauf = false;             // gradient mode (both off: picture mode)
        QColor Hintergrund2{255, 39, 0};           // colour 2: the gradient's end
        QString Ausrichtung = QStringLiteral("O"); // last direction chosen: O, L, R, U
    };

    explicit frmLeinwand(const LeinwandInput& input = {}, QWidget* parent = nullptr);
    ~frmLeinwand() override;

    // The one designer: the open one, or a new one made from the defaults.
    static frmLeinwand* instance(QWidget* parent = nullptr, const LeinwandInput& input = {});
    // Opens the designer modally over `parent` (the one open already, if there is one) and
    // returns at once; the designer deletes itself when it closes.
    static void open(QWidget* parent = nullptr, const LeinwandInput& input = {});

    const Model& model() const { return m_model; }
    // The composition as it is saved and copied: the background with the code on it, opaque
    // (what no picture covers is white, as on screen).
    QImage composedPicture() const;
    // Whether the code on the composition reads, by both readers on the picture as saved
    // and copied and on its JPEG encoding; Checking while a change waits for its verdict.
    enum class Readability { Unknown, Checking, Readable, Unreadable };
    Readability readability() const;
    // The latest verdict in detail: which forms read, and what keeps the code from reading.
    CompositionCheck::Verdict verdict() const;

    // Makes the picture the background behind the code, stretched to the code's size plus
    // the margin (built-in and free pictures; the two are the same).
    void Leinwand(const QImage& pic);
    void LeinwandFree(const QImage& pic);
    // Downloads a picture of the online library and makes it the background, retrying once
    // on the fallback server. The window stays responsive meanwhile; closing it cancels.
    void OnlineImage(const QString& url);
    // The notice about the seasonal online backgrounds.
    void SpezialNachricht();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // --- building ---
    void Layout();
    void CreateControls();
    void createScene();
    void createPanel();
    void createGallery();
    void createFillControls();
    void createOutputControls();
    void createPreviewBox();
    void bindHover(QWidget* control, std::function<QString()> tooltip, bool previewTile = false);
    void retranslate();
    void Event_Opening();

    // --- composition (frmLeinwand_Compose.cpp) ---
    QImage snapshot();
    QImage modelPicture() const;
    int marginFor(int previewWidth) const;
    bool snapshotUsable(const QImage& shot);
    void composeBackground(const QImage& pic, const QImage& shot);
    void placeCode(int left, int top);
    void centreCode();
    // The side the code may have on the canvas as it is: its shorter side.
    int largestCode() const;
    // The one place the code on the canvas is made: drawn from the code as it stands (`shot`,
    // or a fresh snapshot), at the slider's side within the canvas, centred on it. Every
    // change of the canvas, the code or its side passes here.
    void fitCode(const QImage& shot = QImage());
    void setCodeSide(int side, const QImage& shot);
    void showSizeText();
    void canHintergrund_Paint(QPainter* g);
    void sliderPixelcanQR_ValueChanged(int value);
    void Button1_Pressed();
    void pbDrehenRechts_Pressed();
    void pbDrehenLinks_Pressed();
    static QImage Drehung90Uhrzeiger(const QImage& pic, bool clockwise);
    static QImage ProportionalScale(const QImage& pic, int w, int h);

    // --- readability and the scrolled scene (frmLeinwand_Readability.cpp) ---
    void createReadabilityCheck();
    void startReadabilityCheck();
    // The composition may have changed: it is checked again shortly.
    void compositionChanged();
    void checkComposition();
    void compositionChecked(const PreviewCheck::Outcome& outcome);
    void showReadability();
    // What keeps the code from reading, and what to do about it.
    QString readabilityAdvice() const;
    // Saving or copying: a composition that does not read in the form handed out is named
    // once more (now, or when its check is in).
    void warnIfUnreadable(bool asJpeg = false);
    // The scrolled scene is as large as the background with its margin.
    void fitScene();
    void layOutScene();
    // The height of the band the notes on show take above the status line.
    int noteRoom() const;

    // --- fills (frmLeinwand_Fills.cpp) ---
    void pbEinfarbig_Pressed();
    void pbVerlauf_Pressed();
    void ColorPicker1_ColorSelected(const QColor& colour);
    void ColorPicker2_ColorSelected(const QColor& colour);
    void chkUNIverlauf_ValueChanged(bool invokedByUser);
    // A direction flipped by the user: it alone is checked, or none once it is released.
    void direction_Pressed(int index);
    // Checks the direction at `index` alone (none for -1) without counting as the user's.
    void checkDirection(int index);
    void randomPair(bool withDirection);
    void showDirectionMarkers();
    void setMode(bool einfarbig, bool verlauf);
    void leavePictureModeSwitch();

    // --- library (frmLeinwand_Library.cpp) ---
    QImage backgroundAsset(const QString& asset);
    void tile_MouseDown(const QString& asset, bool free);
    void canEF_MouseDown(int n);
    void previewTile_MouseEnter(const QString& asset);
    void previewTile_MouseExit();
    void canVorschau_Paint(QPainter* g);
    void PictureButton2_Pressed();
    void pbOnline_Opening();
    void pbOnline_MenuAction(QAction* item);
    void canHelpLeinwand_MouseDown();
    void setBusy(bool busy);
    // Another background was chosen: the online picture on its way is not wanted any more.
    void stopOnlineLoad();
    void onlineAttempt(const QString& url, bool fallback);
    QString setting(int which) const;

    // --- output (frmLeinwand_Output.cpp) ---
    void PictureButton4_Opening();
    void PictureButton4_MenuAction(QAction* item);
    void PictureButton3_Pressed();
    // The composition leaves the window through the input's gate, and only with a code on it.
    void handOutComposition(const QString& route, const std::function<void()>& work);
    void saveComposition(const QString& formatName);
    void copyComposition();
    void notify(int kind, const QString& title, const QString& message);

    LeinwandInput m_input;
    Model m_model;
    QNetworkAccessManager* m_network = nullptr;
    QPointer<BackgroundPictureDownload> m_download; // the online picture on its way
    // Tooltips of the hover controls, in the interface language of the moment.
    QHash<QObject*, std::function<QString()>> m_hoverTexts;

    // The scene, in an area that scrolls when the background is larger than the window.
    QScrollArea* m_sceneArea = nullptr;
    QWidget* m_scene = nullptr;
    Canvas* canHintergrund = nullptr;
    Canvas* canQR1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* txtStartwert = nullptr;
    QLabel* Label2 = nullptr;
    // The side panel and what lies on it.
    Canvas* canMenue = nullptr;
    FilledShape* Rectangle2 = nullptr;
    QLabel* Label4 = nullptr;
    PictureButton* pbOnline = nullptr;
    PictureButton* PictureButton4 = nullptr;
    PictureButton* PictureButton3 = nullptr;
    PictureButton* PictureButton2 = nullptr;
    PictureButton* pbEinfarbig = nullptr;
    FilledShape* Rectangle4 = nullptr;
    QLabel* Label8 = nullptr;
    BackgroundTile* canHelpLeinwand = nullptr;
    QScrollArea* m_galleryArea = nullptr; // the picture tiles, scrolled when the window is low
    QList<BackgroundTile*> canMF;         // canMF1 .. canMF56 at index n - 1
    // The panel's controls below the tiles, with their tops at design size.
    QList<QPair<QWidget*, int>> m_belowGallery;
    FilledShape* Rectangle3 = nullptr;
    QLabel* Label7 = nullptr;
    FilledShape* Rectangle1 = nullptr;
    QLabel* Label3 = nullptr;
    QList<BackgroundTile*> canEF; // canEF1 .. canEF7
    QLabel* Label1 = nullptr;
    QSlider* sliderPixelcanQR = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    PictureButton* pbDrehenRechts = nullptr;
    PictureButton* pbDrehenLinks = nullptr;
    QLabel* Label9 = nullptr;
    QList<BackgroundTile*> canFW; // canFW1 .. canFW7
    CustomCheckBox* chkAnzeigen = nullptr;
    PictureButton* pbVerlauf = nullptr;
    PictureButton* pbZufall = nullptr;
    PictureButton* pbZufallMitRichtung = nullptr;
    CustomCheckBox* chkUNIverlauf = nullptr;
    QList<PictureButton*> pbR;        // pbR1 .. pbR4: O, L, R, U
    bool m_settingDirections = false; // the window itself is checking the directions
    QLabel* lblHinweisRandomColor = nullptr;
    QList<Oval*> Oval_; // Oval1 .. Oval4
    QLabel* lblFallback = nullptr;
    ToastControl* NotificationProvider1 = nullptr;
    FilledShape* recVorschau = nullptr;
    Canvas* canVorschau = nullptr;
    QLabel* Label5 = nullptr;
    QMenu* onlineMenu = nullptr;
    QMenu* saveMenu = nullptr;

    // The readability of the composition, in the status line below the scene.
    QLabel* lblLesbarkeit = nullptr;
    QTimer* m_checkDelay = nullptr;
    PreviewRunner* m_checker = nullptr;
    QImage m_checkedPicture; // the composition the latest check was started on
    Readability m_readability = Readability::Unknown;
    CompositionCheck::Verdict m_verdict;
    std::shared_ptr<CompositionCheck::Verdict> m_pendingVerdict; // filled by the running check
    mutable bool m_rendering = false;                            // the composition is being drawn into a picture
    std::optional<bool> m_warnWhenChecked;                       // a warning waits for the check: as JPEG or not
};
