/*
 * Builds a fixed-size panel with a coloured title strip above a text block that describes a QR
 * code. Each setter stores one value and calls UpdateLabel, which rebuilds the whole text from the
 * stored values, shows it and emits TextChanged.
 */
#include "widgets/tooltip/tooltipContainerVC3.h"

#include <QLabel>
#include <QPalette>

namespace {

// Changes one role on a copy of the widget's palette, so its other colours stay as they are.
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
    // A plain child widget does not paint its Window colour unless it fills its background.
    mRectangle1->setAutoFillBackground(true);
    colour(mRectangle1, QPalette::Window, QColor(0, 150, 255));

    mLabel1 = new QLabel(QStringLiteral("Ihr QR-Code"), mRectangle1);
    mLabel1->setObjectName(QStringLiteral("Label1"));
    // Relative to the strip: 20 + 172 + 20 gives its width of 212, and 4 + 27 + 4 its height of
    // 35.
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

    // Replaces the initial label text; nothing can be connected to TextChanged yet.
    UpdateLabel();
}

// Like the other setters, it does not compare with the old value, so setting an equal one emits
// TextChanged too.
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
    mLabel1->setText(tr("Ihr QR-Code"));
    const QString eol = QStringLiteral("\r\n");
    // Each value fills its own line before the lines are joined, so a "%1" inside a value is not
    // replaced by a later one. A margin of 4 gives "Rand: 4 px".
    mText = tr("Größe: %1").arg(mGroesse) + eol + tr("Scale-Faktor:  %1").arg(mScale) + eol
            + tr("Rand: %1 px").arg(mPixelRand) + eol + tr("Fehlerkorrektur: %1").arg(mpuFehlerkorrektur) + eol + eol
            + tr("Farbe HG: %1").arg(mHGfarbe) + eol + tr("Farbe VG: %1").arg(mVGfarbe);
    // The text keeps the CR LF line ends; the label breaks lines at LF.
    mLabel2->setText(QString(mText).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // The replacement worked on a copy, so listeners receive the CR LF form.
    emit TextChanged(mText);
}
