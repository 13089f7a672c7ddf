#pragma once

#include <QRect>
#include <QString>

#include "export/embed/EmbedDialog.h"

class Canvas;
class CustomButton;
class PictureButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
struct FileType;

// What the SVG and Markdown windows share: on the left a settings group with the quality
// popup, its count, a notice and a button that makes the document from the raster picture
// and saves it; on the right the fitted preview; below, the close button.
class RasterEmbedDialog : public EmbedDialog
{
    Q_OBJECT

public:
    QGroupBox* GroupBox1 = nullptr;
    Canvas* Canvas1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    PictureButton* Button2 = nullptr;
    QLabel* lblBeschreibung = nullptr;
    CustomButton* Button1 = nullptr;

    // A new snapshot, its preview and count; then the document into the hidden text area
    // and, when the user chooses a file, saved there.
    void Button2_Pressed();

protected:
    struct Panel
    {
        int groupHeight;
        int previewLocks;
        int canvasTop;
        int canvasLocks;
        int settingsLocks;
        int noticeHeight;
        QString notice;
        QRect exportButton;
        QString exportCaption;
        const char16_t* exportIcon;
    };

    using EmbedDialog::EmbedDialog;

    // The two groups with their controls and the export button; the quality popup is filled.
    void createPanel(const Panel& panel);
    void createCloseButton(const QRect& place, int locks);
    // The hidden text area that holds the document last made.
    QPlainTextEdit* createDocumentArea(const char* name, const QRect& place, int locks);
    // The first snapshot, its preview and count; the preview's title gives its width.
    void Event_Opening();

    // The document of the window around the picture's Base64 text, and the type of its file.
    virtual QString document(const QString& base64) const = 0;
    virtual const FileType* documentType() const = 0;
    // What to tell once the document is saved about texts that lost a character on the
    // way in; empty when nothing was left out.
    virtual QString leftOutNote() const { return {}; }

private:
    QPlainTextEdit* m_document = nullptr;
};
