#pragma once

#include "mainwindow/pages/ContentPage.h"

class Canvas;
class CustomButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class RaziduzoHTMLLabel;

// "Link": a web address, from a template or typed.
class LinkPage : public ContentPage
{
    Q_OBJECT

public:
    explicit LinkPage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void CreateControls(QWidget* root);

    // Whoever writes a new link into the field (a content template, a tool window) calls
    // this after the write, so that the next long link brings the shortening tip again.
    void resetLongLinkTip() { msgSchonGezeigt = false; }
    // A link handed over by a tool window: the field, and so the payload, takes it with the
    // caret at its end; the shortening icon shows only where the tool offers it.
    void takeLink(const QString& link, bool offerShortening);

    // The link field's text; a tool window's link written into the field (which makes it the
    // payload).
    QString link() const;
    void setLink(const QString& link);
    // A new web address, as the content template starts it: the help text in `language`
    // ("DE" or "EN"; any other leaves it), the plain web address template with both icons,
    // and "https://" in the field with the caret after it.
    void startAddress(const QString& language);

protected:
    void changeEvent(QEvent* event) override;

private:
    QComboBox* cmbLinks = nullptr;
    QLineEdit* txtLinks = nullptr;
    RaziduzoHTMLLabel* lblHilfstextLink = nullptr;
    QLabel* lblLinkanzahl = nullptr;
    Canvas* canEinfLinks = nullptr;
    Canvas* canLinkliste = nullptr;
    Canvas* pbKuerzen = nullptr;  // an icon, despite its name
    Canvas* pbLinktest = nullptr; // an icon, despite its name

    // True once the tip to shorten a long link has been shown; not kept between runs.
    bool msgSchonGezeigt = false;
    // The row whose template a selection change has just applied; a pick of the same row
    // that follows in the same event applies nothing more.
    int m_appliedRow = -1;

    void cmbLinks_SelectionChanged(QComboBox* sender, int row);
    // A row picked from the list, also the row that was selected already.
    void cmbLinks_Activated(int row);
    void applyTemplate(const QString& row);
    void lblLinkanzahl_Opening(QLabel* sender);
    void showTemplateCount();
    void describeIcons();

    void txtLinks_TextChanged(QLineEdit* sender);
    // The icons take their press: one they left would reach the tab panel below them.
    bool canEinfLinks_MouseDown(Canvas* sender, int x, int y);
    void canEinfLinks_MouseEnter(Canvas* sender);
    bool canLinkliste_MouseDown(Canvas* sender, int x, int y);
    void canLinkliste_MouseEnter(Canvas* sender);
    bool pbKuerzen_MouseDown(Canvas* sender, int x, int y);
    void pbKuerzen_MouseEnter(Canvas* sender);
    bool pbLinktest_MouseDown(Canvas* sender, int x, int y);
    void pbLinktest_MouseEnter(Canvas* sender);
};
