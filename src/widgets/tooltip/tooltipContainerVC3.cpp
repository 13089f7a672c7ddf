#include "widgets/tooltip/tooltipContainerVC3.h"

#include <QLabel>
#include <QPalette>

#include "app/App.h"

namespace {

void colour(QWidget* widget, QPalette::ColorRole role, const QColor& value)
{
    QPalette palette = widget->palette();
    palette.setColor(role, value);
    widget->setPalette(palette);
}

} // namespace

tooltipContainerVC3::tooltipContainerVC3(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tooltipContainerVC3"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(0, 0, 212, 185);

    mRectangle1 = new QWidget(this);
    mRectangle1->setObjectName(QStringLiteral("Rectangle1"));
    mRectangle1->setGeometry(0, 0, 212, 35);
    mRectangle1->setAutoFillBackground(true);
    colour(mRectangle1, QPalette::Window, QColor(0, 150, 255));

    mLabel1 = new QLabel(QStringLiteral("Ihr QR-Code"), mRectangle1);
    mLabel1->setObjectName(QStringLiteral("Label1"));
    mLabel1->setGeometry(20, 4, 172, 27);
    mLabel1->setAlignment(Qt::AlignCenter);
    QFont titleFont = mLabel1->font();
    titleFont.setPointSize(15);
    titleFont.setBold(true);
    mLabel1->setFont(titleFont);
    colour(mLabel1, QPalette::WindowText, Qt::white);

    mLabel2 = new QLabel(QStringLiteral("Alle Infos zum QR"), this);
    mLabel2->setObjectName(QStringLiteral("Label2"));
    mLabel2->setGeometry(10, 45, 192, 138);
    mLabel2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mLabel2->setWordWrap(true);
    // Seven lines have to fit 138 pixels on any screen: the size is in pixels, not points.
    QFont bodyFont = mLabel2->font();
    bodyFont.setPixelSize(13);
    mLabel2->setFont(bodyFont);
    colour(mLabel2, QPalette::WindowText, Qt::black);

    UpdateLabel();
}

void tooltipContainerVC3::setGroesse(const QString& value)
{
    mGroesse = value;
    UpdateLabel();
}

void tooltipContainerVC3::setScale(qint64 value)
{
    mScale = value;
    UpdateLabel();
}

void tooltipContainerVC3::setPixelRand(qint64 value)
{
    mPixelRand = value;
    UpdateLabel();
}

void tooltipContainerVC3::setpuFehlerkorrektur(const QString& value)
{
    mpuFehlerkorrektur = value;
    UpdateLabel();
}

void tooltipContainerVC3::setVGfarbe(const QString& value)
{
    mVGfarbe = value;
    UpdateLabel();
}

void tooltipContainerVC3::setHGfarbe(const QString& value)
{
    mHGfarbe = value;
    UpdateLabel();
}

void tooltipContainerVC3::UpdateLabel()
{
    App* app = App::instance();
    const QString language = app ? app->Sprache : QString();
    const bool german = language == QLatin1String("DE");
    const bool english = language == QLatin1String("EN");
    if (german || english) {
        mLabel1->setText(german ? QStringLiteral("Ihr QR-Code") : QStringLiteral("Your QR-Code"));
        static const char* const germanLabels[6] = {"Größe: ", "Scale-Faktor:  ", "Rand: ",
                                                    "Fehlerkorrektur: ", "Farbe HG: ", "Farbe VG: "};
        static const char* const englishLabels[6] = {"Size: ", "Scale factor:  ", "Edge: ",
                                                     "Error correction: ", "Color BG: ", "Color FG: "};
        const char* const* l = german ? germanLabels : englishLabels;
        const QString eol = QStringLiteral("\r\n");
        const QString body = QString::fromUtf8(l[0]) + mGroesse + eol
                             + QString::fromUtf8(l[1]) + QString::number(mScale) + eol
                             + QString::fromUtf8(l[2]) + QString::number(mPixelRand) + QStringLiteral(" px") + eol
                             + QString::fromUtf8(l[3]) + mpuFehlerkorrektur + eol + eol
                             + QString::fromUtf8(l[4]) + mHGfarbe + eol
                             + QString::fromUtf8(l[5]) + mVGfarbe;
        if (app)
            app->QRinfo = body;
    }
    // The stored text keeps the CR LF line ends; the label breaks lines at LF.
    QString shown = app ? app->QRinfo : QString();
    mLabel2->setText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}
