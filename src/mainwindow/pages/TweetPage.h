#pragma once

#include "mainwindow/pages/ContentPage.h"

class BoundedTextArea;
class Canvas;
class CustomButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

// "Tweet": a post for the short-message service.
class TweetPage : public ContentPage
{
    Q_OBJECT

public:
    explicit TweetPage(QWidget* parent = nullptr);
    // Makes the page's controls below the window's content area `root`.
    void CreateControls(QWidget* root);
    // The post's text takes the keyboard focus.
    void focusTweet();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The counter's words in the program's language.
    void showCount();
    // The compose link with the tweet filled in; the code and the test button use it alike.
    QString composeLink() const;

    QLabel* Label32 = nullptr;
    QLabel* Label31 = nullptr;
    BoundedTextArea* txtTweet = nullptr;
    QLabel* txtZeichenTweet = nullptr; // the character counter, a label
    Canvas* canHelpTweet = nullptr;
    CustomButton* pbTweetGEN = nullptr;
    CustomButton* pbTweetTest = nullptr;
    CustomButton* pbVorlesenTweet = nullptr;

    // The counter, its colour at the limit and the three buttons follow the text.
    void txtTweet_TextChanged(BoundedTextArea* sender);
    void txtTweet_Opening(BoundedTextArea* sender);
    bool canHelpTweet_MouseDown(Canvas* sender, int x, int y); // + canHelpGeodaten
    void canHelpTweet_MouseEnter(Canvas* sender);
    void pbTweetGEN_Pressed(CustomButton* sender);
    void pbTweetTest_Pressed(CustomButton* sender);
    void pbVorlesenTweet_Pressed(CustomButton* sender);
};
