#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

#include "export/embed/EmbedText.h"

class Canvas;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class ToastControl;

// What the embedded-picture exports take from the main window.
struct EmbedExportInput
{
    // Draws the main window's preview (logo and text line included) into a new picture of
    // its own size and keeps that picture in the main window's image viewer. Called at
    // opening and again at every action that works on the picture. Unset: the code as the
    // code model (App::Code()) describes it.
    std::function<QImage()> capturePreview;
    // Facts of the code for the HTML page's data block. Unset: from the code model.
    std::function<EmbedText::HtmlFacts()> codeFacts;
    // The maker's web address written into the outputs; empty: the program's own.
    QString website;
    // The help page of the export; empty: the program's own.
    QString helpAddress;
};

// What the three embedded-picture export windows share: the snapshot and its fitted
// preview, the quality popup with its character count, saving a text file, and the copy
// to the clipboard with its sound and toast.
class EmbedDialog : public QDialog
{
    Q_OBJECT

public:
    // A quality change: a new snapshot and its character count.
    void PopupMenu1_SelectionChanged();

    // The picture of the code the model describes: the code with the logo and the text line.
    static QImage modelSnapshot();
    // The data block's facts from the code model.
    static EmbedText::HtmlFacts modelFacts(const QImage& snapshot);
    // A canvas picture of the given size that shows the picture as large as fits, its
    // proportions kept, centred; the rest is transparent.
    static QImage fitted(const QImage& picture, const QSize& size);

protected:
    EmbedDialog(const EmbedExportInput& input, const char* name, const QString& title, QSize size, QWidget* parent);

    // A new snapshot of the main preview, kept as the current one.
    QImage takeSnapshot();
    // What follows the snapshot's size in a window, after every new snapshot.
    virtual void snapshotTaken() {}
    // False, after telling the user, when there is no picture of the code to export.
    bool snapshotReady();
    // The current snapshot fitted to the canvas, as its backdrop.
    void showPreview(Canvas* canvas);
    // The quality popup (filled with the quality names, "medium" selected, its changes
    // handled) and the label that shows the character count.
    void useQuality(QComboBox* popup, QLabel* count);
    // The first snapshot, its preview on the canvas and its character count.
    void openWith(Canvas* preview);
    // The current snapshot as Base64 at the selected quality.
    QString base64() const;
    // "Zeichen im String: n".
    void showCount(int count);
    // Saves text with CR LF line ends as UTF-8 in one step; a failure is shown and false.
    bool saveText(const QString& path, const QString& text);
    // The text to the clipboard, the notification sound and a success toast.
    void copied(ToastControl* toasts, const QString& text, const QString& title, const QString& message);
    // A generated text into a text area (which keeps its own line ends; saving gives CR LF).
    static void showText(QPlainTextEdit* area, const QString& text);
    // The text areas that show HTML, coloured as they are edited.
    static QPlainTextEdit* createHtmlTextArea(QWidget* parent);
    QString website() const;
    QString helpAddress(const QString& fallback) const;
    EmbedText::HtmlFacts facts() const;

    EmbedExportInput m_input;
    QImage m_snapshot;

private:
    QComboBox* m_quality = nullptr;
    QLabel* m_count = nullptr;
};

struct FileType;

namespace EmbedControls {
void placeAndAnchor(QWidget* control, const QRect& place, int locks);
// A new control, named, at a rectangle in window coordinates, with its edge locks.
template <typename Control>
Control* make(QWidget* parent, const char* name, const QRect& place, int locks)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromUtf8(name));
    placeAndAnchor(control, place, locks);
    return control;
}

// A label of plain text (typed text is never markup).
QLabel* label(QWidget* parent, const char* name, const QRect& place, int locks, const QString& text);
// A button caption shown as written: its "&" marks no access key.
QString literalCaption(const QString& text);
// The filter of a file type for the save dialog; empty when the types are not created.
QString filter(const FileType* type);
// The extension the save dialog gives a name typed without one ("svg"), so the file opens in
// the program that reads it; empty when the types are not created.
QString defaultSuffix(const FileType* type);
} // namespace EmbedControls
