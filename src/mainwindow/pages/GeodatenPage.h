#pragma once

#include "mainwindow/pages/ContentPage.h"

class Canvas;
class CustomButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

// "Geodaten": a place by its coordinates, with a map link.
class GeodatenPage : public ContentPage
{
    Q_OBJECT

public:
    explicit GeodatenPage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void CreateControls(QWidget* root);
    // The page as the content template starts it: the first map service, its zoom off, and
    // its heading and explanation in `language` ("DE" or "EN"; any other leaves them).
    void startWithFirstProvider(const QString& language);
    // The input tab's caption for the chosen map service, in the interface's language.
    QString tabCaption() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* lblGeoText = nullptr;
    QLabel* lblGeoTitel = nullptr;
    QLineEdit* txtBreitengrad = nullptr;
    QLineEdit* txtLaengengrad = nullptr;
    QComboBox* popZoomfaktor = nullptr;
    QLabel* Label28 = nullptr;
    QComboBox* popAnbieter = nullptr;
    Canvas* canHelpGeodaten = nullptr;
    CustomButton* pbGeoTest = nullptr;
    CustomButton* pbGeoGEN = nullptr;
    QComboBox* chkOptIn = nullptr; // a popup menu, despite its name
    QLabel* Label29 = nullptr;
    QLineEdit* txtTitel = nullptr;
    QLineEdit* txtUntertitel = nullptr;
    QComboBox* popKartenstil = nullptr;
    QLabel* Label34 = nullptr;

    void applyLanguage();
    // The map link of the page's fields; a warning toast instead when a coordinate is no
    // number or out of range, and then an empty text.
    QString composeLink();

    void txtBreitengrad_TextChanged(QLineEdit* sender);
    void txtLaengengrad_TextChanged(QLineEdit* sender); // + txtTitel, txtUntertitel
    void popAnbieter_SelectionChanged(QComboBox* sender, int row);
    bool canHelpTweet_MouseDown(Canvas* sender, int x, int y); // + canHelpGeodaten
    void canHelpGeodaten_MouseEnter(Canvas* sender);
    void pbGeoTest_Pressed(CustomButton* sender);
    void pbGeoGEN_Pressed(CustomButton* sender);
    void chkOptIn_SelectionChanged(QComboBox* sender, int row);
};
