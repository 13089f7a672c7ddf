#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The content of the information tooltip over the code preview: a title on a blue band
// and the current look of the code (size, scale factor, border, error correction and the
// two colours) in the interface language. The main window hands the values over; every
// assignment rebuilds the title and the text at once and tells the new text.
class tooltipContainerVC3 : public QWidget
{
    Q_OBJECT

public:
    explicit tooltipContainerVC3(QWidget* parent = nullptr);

    QString Groesse() const { return mGroesse; }
    void setGroesse(const QString& value);
    qint64 Scale() const { return mScale; }
    void setScale(qint64 value);
    qint64 PixelRand() const { return mPixelRand; }
    void setPixelRand(qint64 value);
    QString puFehlerkorrektur() const { return mpuFehlerkorrektur; }
    void setpuFehlerkorrektur(const QString& value);
    QString VGfarbe() const { return mVGfarbe; }
    void setVGfarbe(const QString& value);
    QString HGfarbe() const { return mHGfarbe; }
    void setHGfarbe(const QString& value);

    // Rebuilds title and text from the stored values, in the language of the texts.
    void UpdateLabel();
    // The tooltip's text, lines ended by CR LF.
    QString Text() const { return mText; }

    QWidget* Rectangle1() const { return mRectangle1; }
    QLabel* Label1() const { return mLabel1; }
    QLabel* Label2() const { return mLabel2; }

signals:
    void TextChanged(const QString& text);

private:
    QString mText;
    QString mpuFehlerkorrektur;
    qint64 mPixelRand = 0;
    QString mGroesse;
    qint64 mScale = 0;
    QString mVGfarbe;
    QString mHGfarbe;

    QWidget* mRectangle1 = nullptr;
    QLabel* mLabel1 = nullptr;
    QLabel* mLabel2 = nullptr;
};
