/*
 * Hands the composed picture out as a JPEG or PNG file or through the clipboard. Both ways pass
 * through handOutComposition, which lets the gate, if one is set, decide about the work and
 * refuses when no code lies on the canvas. After a successful hand-out warnIfUnreadable judges the
 * form that was given out, now or once the pending check has its verdict.
 */
#include "canvas/frmLeinwand.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>

#include "app/FileTypes.h"
#include "export/ClipboardPicture.h"
#include "export/ExportFormat.h"
#include "export/PictureWriter.h"
#include "export/UnmadePicture.h"
#include "platform/Platform.h"
#include "widgets/Canvas.h"
#include "widgets/CustomCheckBox.h"
#include "widgets/PictureButton.h"
#include "widgets/ToastControl.h"

void frmLeinwand::PictureButton4_Opening()
{
    saveMenu = new QMenu(PictureButton4);
    saveMenu->setObjectName(QStringLiteral("PictureButton4Menu"));
    // Each row carries the name of its format; the caption is only what the user reads.
    QAction* jpeg = saveMenu->addAction(QStringLiteral("*.JPEG"));
    // PictureButton4_MenuAction reads this name and ExportFormat::find looks it up, so it must
    // stay a name known there.
    jpeg->setObjectName(QStringLiteral("JPEG"));
    QAction* png = saveMenu->addAction(QStringLiteral("*.PNG"));
    png->setObjectName(QStringLiteral("PNG"));
    PictureButton4->setMenu(saveMenu);
    connect(saveMenu, &QMenu::triggered, this, &frmLeinwand::PictureButton4_MenuAction);
}

// The callable given to the gate returns true once the work has run, and false if the window is
// gone or no code is shown. True does not mean a file was written: cancelling the file dialog
// gives true as well.
void frmLeinwand::handOutComposition(const QString& route, const std::function<void()>& work)
{
    // The gate may call back after the window has been destroyed. The work captures the bare
    // window pointer, so this guard has to be tested before the work runs.
    QPointer<frmLeinwand> self(this);
    const auto handOut = [self, work] {
        if (!self)
            return false;
        // A background without a code on it is no composition of the code.
        if (self->canQR1->isHidden()) {
            Platform::instance().messageBox(self, QString(), UnmadePicture::message(), Platform::Icon::Critical);
            return false;
        }
        work();
        return true;
    };
    if (m_input.handOutGate)
        m_input.handOutGate(route, handOut, this);
    else
        handOut();
}

void frmLeinwand::PictureButton4_MenuAction(QAction* item)
{
    // Refused before the file is asked for.
    const QString formatName = item->objectName();
    handOutComposition(QStringLiteral("frmLeinwand save"), [this, formatName] { saveComposition(formatName); });
}

void frmLeinwand::saveComposition(const QString& formatName)
{
    // Composed before the file dialog opens, so the file holds the canvas as it was when saving
    // began.
    const QImage picture = composedPicture();
    const ExportFormat* format = ExportFormat::find(formatName);
    // Only the two formats of the menu go on; another or unknown name ends without a message.
    if (!format || (format->kind != ExportKind::Jpeg && format->kind != ExportKind::Png))
        return;
    const FileType* type = FileTypes::byName(QString::fromLatin1(format->fileTypeName));
    const QString filter = type ? type->dialogFilter() : QString();
    const QString path = Platform::instance().saveFileName(this, QString::fromUtf8(format->dialogTitle),
                                                           QString::fromUtf8(format->suggestedName), filter,
                                                           format->defaultSuffix());
    if (path.isEmpty())
        return;
    // An empty string means success. A null picture gets its message here and never reaches the
    // writer.
    const QString failure = picture.isNull() ? tr("Das Bild der Leinwand konnte nicht erstellt werden.")
                                             : PictureWriter::save(picture, format->kind, path);
    // A failed save is told whatever the reveal box says.
    if (!failure.isEmpty()) {
        Platform::instance().messageBox(this, QString(), failure, Platform::Icon::Critical);
        return;
    }
    // The JPEG is judged by its own verdict, because a code readable in the picture may be lost in
    // the encoding.
    warnIfUnreadable(format->kind == ExportKind::Jpeg);
    if (!chkAnzeigen->isChecked())
        return;
    if (!QFileInfo::exists(path)) {
        Platform::instance().messageBox(this, QString(), QStringLiteral("Datei existiert nicht."),
                                        Platform::Icon::Warning);
        return;
    }
    Platform::revealFileOrTell(QFileInfo(path).absoluteFilePath(), this);
}

void frmLeinwand::PictureButton3_Pressed()
{
    handOutComposition(QStringLiteral("frmLeinwand copy"), [this] { copyComposition(); });
}

// The clipboard takes ownership of the mime data, which is why the pointer is released to it.
void frmLeinwand::copyComposition()
{
    const QImage picture = composedPicture();
    if (picture.isNull()) {
        Platform::instance().messageBox(this, QString(), tr("Das Bild der Leinwand konnte nicht erstellt werden."),
                                        Platform::Icon::Critical);
        return;
    }
    // The new data replaces whatever the clipboard held, in one step.
    QGuiApplication::clipboard()->setMimeData(ClipboardPicture::mimeData(picture).release());
    Platform::instance().playSound(QStringLiteral("notification-1.mp3"));
    notify(ToastControl::Success, tr("Zwischenablage"),
           tr("Ihre Kreation wurde in die Zwischenablage kopiert und kann nun aus dieser verwendet werden."));
    // Comes after the success note, as the copy has been made even if the code on it does not
    // read.
    warnIfUnreadable();
}
