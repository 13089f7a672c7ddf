#pragma once

#include "mainwindow/pages/ContentPage.h"

class CustomButton;
class CustomRadioButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

// "OrtungNavigation": a place by its address, or the route to it.
class OrtungNavigationPage : public ContentPage
{
    Q_OBJECT

public:
    explicit OrtungNavigationPage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void CreateControls(QWidget* root);
    // The page as the content template starts it: the first provider, a place link, and the
    // heading and explanation naming the provider in `language` ("DE" or "EN"; any other
    // leaves them).
    void startWithFirstProvider(const QString& language);

private:
    QLabel* lblOrtungText = nullptr;
    QLabel* lblOrtungTitel = nullptr;
    QLineEdit* txtOrtungStrasse = nullptr;
    QLineEdit* txtOrtungPLZ = nullptr;
    QLineEdit* txtOrtungOrt = nullptr;
    QLineEdit* txtOrtungLand = nullptr;
    QComboBox* popOrtungAnbieter = nullptr;
    CustomButton* pbOrtungGEN = nullptr;
    CustomButton* pbOrtungTest = nullptr;
    CustomRadioButton* placeLink = nullptr;
    CustomRadioButton* routeFromHere = nullptr;
    // Heading and explanation for the chosen provider and mode; the longer explanation of a
    // route names the phone's location.
    void showPlaceTexts();
    void showRouteTexts(bool fromLocation);
    // The link of the page's fields; a warning toast and an empty text when there is no
    // address at all or no provider or mode chosen.
    QString composeLink();

    void popOrtungAnbieter_SelectionChanged(QComboBox* sender, int row);
    void pbOrtungGEN_Pressed(CustomButton* sender);
    void pbOrtungTest_Pressed(CustomButton* sender);
    void placeLink_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
    void routeFromHere_ValueChanged(CustomRadioButton* sender, bool invokedByUser);
};
