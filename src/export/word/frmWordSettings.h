#pragma once

#include <QDialog>

class CustomButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class frmWord;

// The page margins (centimetres) and the proofing language of the Word export. Edits the
// export window's values and writes them back only when the user applies.
class frmWordSettings : public QDialog
{
    Q_OBJECT

public:
    explicit frmWordSettings(frmWord& owner);

    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* txtRechts = nullptr;
    QLineEdit* txtLinks = nullptr;
    QLineEdit* txtUnten = nullptr;
    QLineEdit* txtOben = nullptr;
    QLabel* lblRechts = nullptr;
    QLabel* lblLinks = nullptr;
    QLabel* lblUnten = nullptr;
    QLabel* lblOben = nullptr;
    QLabel* lblSprache = nullptr;
    QComboBox* cmbSprache = nullptr;
    CustomButton* Button2 = nullptr;
    CustomButton* Button1 = nullptr;

    void Button2_Pressed();

    // Keeps digits and at most one point followed by at most one digit; a comma counts as
    // the point.
    static QString marginFilter(const QString& text);
    // The margin a field's text stands for, read with a point whatever the locale; an
    // empty text or a lone point is 0.
    static double marginValue(const QString& text);

private:
    void marginChanged(QLineEdit* field);
    void Event_Opening();

    frmWord& m_owner;
};
