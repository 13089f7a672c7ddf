#pragma once

#include <QPointer>
#include <QUrl>

#include "tools/url/UrlToolDialog.h"

class Canvas;
class CustomButton;
class CustomCheckBox;
class PagePanel;
class PictureButton;
class QKeyEvent;
class QLabel;
class QPainter;
class RaziduzoSettings;
class ToastControl;

// The window that leads to the two PDF services of the product's web site: a menu page, a
// page for publishing a PDF file and one for compressing it. On a service's page the user
// agrees to a summary of its terms; only then does its button hand the page to the browser.
// The program itself sends no file.
class frmPDFtools : public UrlToolDialog
{
    Q_OBJECT

public:
    enum Page { MenuPage = 0, UploadPage = 1, CompressPage = 2 };

    // The open window, or a new one in its design state when none is open. The settings
    // store gives the hosts of the web site and of the help site (defaults without a store).
    static frmPDFtools* instance(RaziduzoSettings* settings = nullptr);
    // What the tools menu and the toolbar do: the menu page with the back button disabled,
    // shown modal over the program.
    static void open(RaziduzoSettings* settings);

    // The web pages the window opens.
    QUrl uploadPage() const;
    QUrl compressPage() const;
    QUrl helpPage() const;
    QUrl termsPage() const;

    CustomButton* btnClose = nullptr;
    ToastControl* NotificationProvider1 = nullptr;
    PagePanel* PagePanel1 = nullptr;
    QLabel* lblTextMenu = nullptr;
    Canvas* Canvas1 = nullptr;
    QLabel* lblKIPEingabe1 = nullptr;
    PictureButton* btnPDFupload = nullptr;
    PictureButton* btnPDFkomprimieren = nullptr;
    QLabel* lblTextMenu1 = nullptr;
    Canvas* Canvas2 = nullptr;
    QLabel* lblKIPEingabe2 = nullptr;
    PictureButton* btnPDFupTool = nullptr;
    QLabel* lblTextMenu2 = nullptr;
    Canvas* Canvas3 = nullptr;
    QLabel* lblKIPEingabe3 = nullptr;
    PictureButton* btnPDkompTool = nullptr;
    CustomCheckBox* chkPDFakzeptiert = nullptr;
    CustomCheckBox* chkPDFakzeptiert2 = nullptr;
    Canvas* canHeader = nullptr;
    Canvas* canHeaderIcon = nullptr;
    QLabel* lblHeaderTitel = nullptr;
    QLabel* lblHeaderText = nullptr;
    CustomButton* btnHauptmenue = nullptr;
    CustomCheckBox* chkFensterClose = nullptr;
    PictureButton* PictureButton1 = nullptr;

    void btnClose_Pressed(CustomButton* control);
    void btnPDFupload_Pressed(PictureButton* control);
    void btnPDFkomprimieren_Pressed(PictureButton* control);
    void btnPDFupTool_Pressed(PictureButton* control);
    void btnPDkompTool_Pressed(PictureButton* control);
    void chkPDFakzeptiert_ValueChanged(CustomCheckBox* control, bool invokedByUser);
    void chkPDFakzeptiert2_ValueChanged(CustomCheckBox* control, bool invokedByUser);
    void canHeader_Paint(QPainter* g);
    void btnHauptmenue_Pressed(CustomButton* control);
    void PictureButton1_Pressed(PictureButton* control);

    // Shows the summary of the services' privacy notice and terms of use; true only when
    // the user accepted it. Its second button opens the full terms instead.
    bool ConfirmPDFtoolPrivacy();

protected:
    void retranslateUi() override;

private:
    explicit frmPDFtools(RaziduzoSettings* settings);
    template <typename>
    friend class SingleWindow;
    void CreateControls();
    void showPage(Page page);
    // A consent box: ticking it asks for the terms first, and a refusal unticks it again.
    void consentChanged(CustomCheckBox* box, PictureButton* launch);
    void launch(const QUrl& page);
    // Hands a page to the browser. When that fails the address is shown so it can be copied
    // into a browser by hand, and false comes back.
    bool openPage(const QUrl& page);

    QPointer<RaziduzoSettings> m_settings;
    // Set while a consent handler unticks its own box after a refusal, so that the change
    // this causes does not ask again.
    bool mBlockCheckboxEvent = false;
};
