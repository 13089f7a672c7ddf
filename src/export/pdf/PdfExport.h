#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <functional>

class PdfDocument;
class PdfGraphics;
class QWidget;

// What the PDF exports take from the main window.
struct PdfExportInput
{
    // Draws the main window's preview (logo and text line included) into a new picture of
    // its own size and keeps that picture in the main window's image viewer. Unset: the
    // code as the code model (App::Code()) describes it.
    std::function<QImage()> capturePreview;
    // The maker's web address printed on the page; empty: the program's own.
    QString website;
};

// The steps both PDF windows share.
class PdfExport
{
    Q_DECLARE_TR_FUNCTIONS(PdfExport)

public:
    static QImage snapshot(const PdfExportInput& input);
    static QString website(const PdfExportInput& input);
    // "Veltrano V7.8.1.1".
    static QString versionText();
    // Asks for a file; empty when cancelled. The dialog's loop delivers whatever comes
    // meanwhile, so the caller saves a document of its own, not the window's, which a
    // preview built meanwhile replaces.
    static QString askForFile(QWidget* parent);
    // Saves the document at the path and, when asked and saved, opens it; a failure is shown
    // to the user.
    static void saveTo(QWidget* parent, const PdfDocument& document, const QString& path, bool openAfterwards);
    // The page drawn a second time on a picture of the page's size, one pixel per point.
    static QImage pagePicture(const PdfDocument& document, const std::function<void(PdfGraphics&)>& page);
};
