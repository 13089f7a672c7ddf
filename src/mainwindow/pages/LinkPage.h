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
    void createControls(QWidget* root);

private:
    QComboBox* cmbLinks = nullptr;
    QLineEdit* txtLinks = nullptr;
    RaziduzoHTMLLabel* lblHilfstextLink = nullptr;
    QLabel* lblLinkanzahl = nullptr;
    Canvas* canEinfLinks = nullptr;
    Canvas* canLinkliste = nullptr;
    Canvas* pbKuerzen = nullptr;  // an icon, despite its name
    Canvas* pbLinktest = nullptr; // an icon, despite its name

    // The templates' work comes with the link templates; bound, and empty until then.
    void cmbLinks_SelectionChanged(QComboBox* sender, int row);
    void lblLinkanzahl_Opening(QLabel* sender);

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
