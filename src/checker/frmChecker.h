#pragma once

#include <QDialog>
#include <QImage>

#include <functional>

#include "checker/CheckerPicture.h"

class Canvas;
class CheckZone;
class CheckerRunner;
class CustomButton;
class CustomCheckBox;
class QAction;
class QLabel;
class QMimeData;
class QPainter;
class QTextEdit;
class QTreeWidget;
class RadioGroup;
class SplitButton;
struct CheckerFinding;
struct DecodeResult;

// What the checker takes from the main window.
struct CheckerInput
{
    // Hands the main window's preview (logo and text line included) to `take` as a new
    // picture of its own size, once the preview shows the input's code, and keeps that
    // picture in the main window's image viewer ("insert from the main window"). While the
    // input has no code the main window says why over `asker` (the checker) and `take` is
    // not called.
    using Take = std::function<void(const QImage&)>;
    std::function<void(QWidget* asker, const Take& take)> handOutPreview;
};

// The code checker: tests a picture of a code (dropped, opened, pasted or handed over by
// the main window) with one of two independent decoders and shows verdict, text and kind.
class frmChecker : public QDialog
{
    Q_OBJECT

public:
    explicit frmChecker(const CheckerInput& input = {}, QWidget* parent = nullptr);
    ~frmChecker() override;

    // The main window's two ways in. showWith tests the given picture (the preview) with
    // test procedure 0 or 1; showPlain opens the window with its placeholder picture. Both
    // show it modally and return at once; the window deletes itself when it closes.
    static frmChecker* showWith(QWidget* parent, const CheckerInput& input, const QImage& picture, int testProcedure);
    static frmChecker* showPlain(QWidget* parent, const CheckerInput& input);

    // Controls, named as the window's layout names them.
    CheckZone* ImageCanvas = nullptr;
    QTextEdit* TextArea1 = nullptr;
    QLabel* lblCodeType = nullptr;
    QLabel* ImageWell1 = nullptr;
    QTreeWidget* List = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    CustomButton* Button2 = nullptr;
    CustomButton* Button3 = nullptr;
    SplitButton* Button4 = nullptr;
    Canvas* canHelpQRchecker = nullptr;
    CustomCheckBox* chkQRuebernehmen = nullptr;
    Canvas* canErgebnis = nullptr;
    QAction* EditPaste = nullptr; // Ctrl+V while the checker is the active window

    // Test procedure 1 (ZBar) on what the check zone shows.
    void CheckQR();
    // Test procedure 2 (zxing-cpp, with its details) on a picture at its own size; a null
    // picture (one that could not be read) fails.
    void run(const QImage& picture);
    // Both read beside the window and show "being checked" until their verdict comes; a
    // newer test, or another picture, overtakes one still running.
    bool checking() const;
    // Makes the handed-over picture the picture under test and runs the selected test.
    void DirektCheck(const QImage& picture);

    void RadioGroup1_SelectionChanged();
    void List_DoublePressed();
    void Button3_Pressed();
    void Button4_Pressed();
    void Button4_MenuAction(QAction* item);
    bool EditPaste_Action();

    // The picture under test, and whether a drag hovers over the zone.
    const QImage& picture() const { return mImage; }
    bool dragInside() const { return mDragInside; }

    // The rows of the detail list of test procedure 2 for a decoder result.
    static QList<QPair<QString, QString>> detailRows(const DecodeResult& result);

    // Takes a drop as the zone would (tests drive it without a real drag).
    void ImageCanvas_DropObject(const QMimeData* data);
    void ImageCanvas_DragEnter();
    void ImageCanvas_DragExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Event_Opening();
    void ImageCanvas_Paint(QPainter* g);
    void ImageCanvas_MouseDrag();
    void runSelectedTest();
    void showChecking();
    void testFinished(const CheckerFinding& finding);
    void paste(bool fromButton);
    void neutralVerdict();
    // The zone's own "drop a picture here" hint: nothing to check, so the verdict stays neutral.
    void showDropHint();
    void takePicture(const QImage& picture);
    void showVerdict(bool ok, const QString& text, const QString& content);
    // A file's picture, or none; false (after a message) when the file is refused.
    bool readFile(const QString& path, QImage* picture);
    // A pasted or dropped picture; false (after a message when it is refused) when there is
    // none to take.
    bool readMime(const QMimeData* mime, QImage* picture);
    // Shows why a picture is refused; false when it was not.
    bool refused(CheckerPicture::Outcome outcome);

    CheckerInput m_input;
    CheckerRunner* m_runner = nullptr;
    QImage mImage;
    bool m_dropHint = true;
    bool mDragInside = false;
};
