#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>

class Canvas;
class CustomButton;
class CustomCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
struct WordDocumentContent;

// What the Word export takes from the main window.
struct WordExportInput
{
    // Draws the main window's preview (logo and text line included) into a new picture of
    // its own size and keeps that picture in the main window's image viewer. Called when
    // the window opens and again at every export.
    std::function<QImage()> capturePreview;
    // The maker's web address the document links to; empty: the program's own.
    QString website;
};

// The window that prepares and writes the code as a Word document: preview, document
// information, paper format, margins and proofing language.
class frmWord : public QDialog
{
    Q_OBJECT

public:
    explicit frmWord(const WordExportInput& input, QWidget* parent = nullptr);
    ~frmWord() override;

    // Opens the window modally for the current code and returns at once; the window
    // deletes itself when it closes.
    static frmWord* exportCode(QWidget* parent, const WordExportInput& input);

    // Page margins in centimetres and the proofing language (0 German, 1 English); each
    // new window starts from these defaults.
    double Oben = 2.5;
    double Unten = 2;
    double Links = 2.5;
    double Rechts = 2.5;
    int Korrektursprache = 0;

    // Controls, named as the window's layout names them.
    QGroupBox* GroupBox1 = nullptr;
    Canvas* Canvas1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtKeywords = nullptr;
    QLineEdit* txtSubtitle = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtTitel = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Separator1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblBreite = nullptr;
    QLabel* lblHoehe = nullptr;
    QFrame* Separator2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* txtBeschreibung = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtAutor = nullptr;
    QComboBox* cmbFormat = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* lblSeitenränder = nullptr;
    CustomButton* Button2 = nullptr;
    CustomButton* Button1 = nullptr;
    CustomCheckBox* chkKeineAngaben = nullptr;
    CustomCheckBox* chkAnzeigen = nullptr;

    // Builds and saves the document (the export button).
    void Button2_Pressed();
    // Opens the page settings dialog (a press on the margins label), modal, and returns at
    // once; the dialog writes the values back when the user applies them.
    void lblSeitenränder_MouseDown();
    void chkKeineAngaben_ValueChanged();
    // The margins the page settings apply, in centimetres.
    void setPageMargins(double top, double bottom, double left, double right);

    // The "Veltrano V7.8.1.1" text of the running program.
    static QString versionText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Event_Opening();
    // The code's size in pixels and on the page: after every change of the code, the paper
    // format, the margins or the document's form.
    void showPictureSize();
    // What the document holds, as the window stands.
    WordDocumentContent content() const;

    WordExportInput m_input;
    QImage m_capture;
};
