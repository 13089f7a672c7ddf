// The code leaves the window: as a picture of the preview, as a vector document encoded
// again from the model, through one of the export windows, or on the clipboard.
#include "mainwindow/Window1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <exception>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/Language.h"
#include "checker/frmChecker.h"
#include "export/ClipboardPicture.h"
#include "export/ExportFormat.h"
#include "export/PictureWriter.h"
#include "export/UnmadePicture.h"
#include "export/VectorWriter.h"
#include "export/word/frmWord.h"
#include "mainwindow/HandOutGate.h"
#include "platform/Platform.h"
#include "widgets/ToastControl.h"

namespace {

// The kinds that open a window of their own, which takes what it needs from this one.
struct WindowKind
{
    const char* kind;
    const char* window; // the registered window's name
};
constexpr WindowKind kWindowKinds[] = {
    {"SVGgerastert", "frmSVG2"}, {"Base64", "frmBase64"}, {"MarkDown", "frmMD"}, {"PDF", "frmPDF"}, {"PDF2", "frmPDF2"},
};

// The file the user chose, or empty. The dialog gives a name typed without an extension the
// format's own, so the file opens in the program that reads it.
QString chooseFile(QWidget* parent, const ExportFormat& format)
{
    FileTypes::DateiTypenAnlegen();
    const FileType* type = FileTypes::byName(QString::fromUtf8(format.fileTypeName));
    const QString filter = type ? type->dialogFilter() : QString();
    return Platform::instance().saveFileName(parent, QString::fromUtf8(format.dialogTitle),
                                             QString::fromUtf8(format.suggestedName), filter, format.defaultSuffix());
}

// Whether the kind is one the dispatcher serves.
bool isExportKind(const QString& kind)
{
    if (ExportFormat::find(kind) || kind.compare(QLatin1String("Word"), Qt::CaseInsensitive) == 0)
        return true;
    for (const WindowKind& row : kWindowKinds) {
        if (kind.compare(QLatin1String(row.kind), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The preview as it is handed out; null, once the user is told why (over the window that
// asked), where it cannot be made after all (no memory for it).
QImage previewToHandOut(Window1& window, QWidget* asker = nullptr)
{
    const QImage preview = window.CapturePreview();
    if (preview.isNull())
        window.handOutGate().tell(UnmadePicture::message(), asker);
    return preview;
}

} // namespace

QImage Window1::CapturePreview()
{
    const QImage snapshot = PreviewSnapshot();
    ImageWell1->setPixmap(QPixmap::fromImage(snapshot));
    return snapshot;
}

HandOutGate& Window1::handOutGate() const
{
    return *m_gate;
}

void Window1::MenExport(const QString& kind)
{
    if (!isExportKind(kind))
        return;
    // SVG and EPS hold the payload's code alone, encoded anew: a text line or a picture too
    // large for the preview is no reason to refuse them.
    const ExportFormat* format = ExportFormat::find(kind);
    const HandOutGate::Hands hands = format && format->isVector() ? HandOutGate::Hands::PlainCode
                                                                  : HandOutGate::Hands::Picture;
    m_gate->HandOutCode(
        QStringLiteral("export ") + kind.toLower(),
        [this, kind] {
            exportNow(kind);
            return true;
        },
        nullptr, hands);
}

void Window1::exportNow(const QString& kind)
{
    try {
        if (const ExportFormat* format = ExportFormat::find(kind)) {
            QString message;
            if (format->isVector()) {
                const QString path = chooseFile(this, *format);
                if (path.isEmpty())
                    return;
                const QrCodeModel& code = App::instance()->Code();
                message = VectorWriter::save(code.payload(), code.style(), format->kind, path).message;
            } else {
                const QString path = chooseFile(this, *format);
                if (path.isEmpty())
                    return;
                const QImage picture = PreviewSnapshot();
                // An existing file stays as it is.
                message = picture.isNull() ? UnmadePicture::message()
                                           : PictureWriter::save(picture, format->kind, path);
            }
            if (!message.isEmpty())
                m_gate->tell(message);
            return;
        }
        if (kind.compare(QLatin1String("Word"), Qt::CaseInsensitive) == 0) {
            frmWord::exportCode(this, WordExportInput{[this] { return CapturePreview(); }, QString()});
            return;
        }
        for (const WindowKind& row : kWindowKinds) {
            if (kind.compare(QLatin1String(row.kind), Qt::CaseInsensitive) == 0) {
                App::OpenWindow(QString::fromUtf8(row.window));
                return;
            }
        }
    } catch (const std::exception& e) {
        m_gate->tell(QString::fromUtf8(e.what()));
    }
}

void Window1::OpenChecker(bool withPicture, int testProcedure)
{
    // The checker's own "insert from the main window" takes the preview through the gate too,
    // as a request of that one window: a window closed while its insert waits holds up no other.
    static quint64 openedCheckers = 0;
    const QString insertRoute = QStringLiteral("checker insert %1").arg(++openedCheckers);
    CheckerInput input;
    input.handOutPreview = [this, insertRoute](QWidget* asker, const CheckerInput::Take& take) {
        const QPointer<QWidget> checker(asker);
        m_gate->HandOutCode(
            insertRoute,
            [this, take, checker] {
                // The zone keeps its picture; the user learns why nothing came.
                const QImage preview = previewToHandOut(*this, checker);
                if (preview.isNull())
                    return false;
                take(preview);
                return true;
            },
            asker);
    };
    if (!withPicture) {
        frmChecker::showPlain(this, input);
        return;
    }
    // The picture goes to the checker directly; the clipboard keeps what it holds.
    m_gate->HandOutCode(QStringLiteral("checker"), [this, input, testProcedure] {
        // No checker on a placeholder in place of the code it was asked to check.
        const QImage preview = previewToHandOut(*this);
        if (preview.isNull())
            return false;
        frmChecker::showWith(this, input, preview, testProcedure);
        return true;
    });
}

void Window1::CopyCode()
{
    m_gate->HandOutCode(QStringLiteral("copy"), [this] { return copyNow(); });
}

bool Window1::copyNow()
{
    // The clipboard keeps what it holds.
    const QImage snapshot = previewToHandOut(*this);
    if (snapshot.isNull())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setMimeData(ClipboardPicture::mimeData(snapshot).release());

    // Only the two languages the program speaks have the note; the copy and the sound stay.
    if (Language::isSpoken(App::instance()->Sprache))
        Toast(ToastControl::Success, tr("Zwischenablage"), tr("QR-Code befindet sich in der Zwischenablage."));
    Platform::instance().playSound(QStringLiteral("notification-1.mp3"));
    return true;
}
