#include "tools/lists/SavedListFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStandardPaths>
#include <QStringDecoder>
#include <filesystem>
#include <string>
#include <system_error>

#include "export/FileSaver.h"
#include "platform/AtomicFile.h"
#include "platform/ReadAtMost.h"
#include "platform/SystemReason.h"

namespace {

const QChar Quote = QLatin1Char('"');
const QChar Separator = QLatin1Char(';');

QString say(const char* german)
{
    return QCoreApplication::translate("SavedListFile", german);
}

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

void skipLineEnd(const QString& text, qsizetype& pos)
{
    if (pos < text.size() && text.at(pos) == QLatin1Char('\r'))
        ++pos;
    if (pos < text.size() && text.at(pos) == QLatin1Char('\n'))
        ++pos;
}

// Older versions split a line at every ";" and dropped every quote; a line the quote-aware
// reader cannot make sense of is read that way, one line only.
SavedListFile::Row oldLine(const QString& text, qsizetype& pos)
{
    SavedListFile::Row row;
    QString cell;
    while (pos < text.size() && !isLineEnd(text.at(pos))) {
        const QChar c = text.at(pos++);
        if (c == Separator) {
            row << cell;
            cell.clear();
        } else if (c != Quote) {
            cell += c;
        }
    }
    row << cell;
    skipLineEnd(text, pos);
    return row;
}

// One row from `pos`; false (pos undefined) when a quoted cell is never closed or something
// other than ";" or the line end follows its closing quote.
bool quotedRecord(const QString& text, qsizetype& pos, SavedListFile::Row& row)
{
    const qsizetype n = text.size();
    for (;;) {
        QString cell;
        if (pos < n && text.at(pos) == Quote) {
            ++pos;
            for (;;) {
                if (pos >= n)
                    return false;
                const QChar c = text.at(pos++);
                if (c != Quote) {
                    cell += c;
                } else if (pos < n && text.at(pos) == Quote) {
                    cell += Quote;
                    ++pos;
                } else {
                    break;
                }
            }
            if (pos < n && text.at(pos) != Separator && !isLineEnd(text.at(pos)))
                return false;
        } else {
            while (pos < n && text.at(pos) != Separator && !isLineEnd(text.at(pos))) {
                const QChar c = text.at(pos++);
                if (c != Quote)
                    cell += c;
            }
        }
        row << cell;
        if (pos < n && text.at(pos) == Separator) {
            ++pos;
            continue;
        }
        skipLineEnd(text, pos);
        return true;
    }
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// "<name>.bad", or "<name>.bad1", "<name>.bad2", … when earlier copies are there already:
// a copy kept from an earlier failure is never replaced.
std::filesystem::path freeBackupName(const std::filesystem::path& file)
{
    for (int n = 0;; ++n) {
        std::filesystem::path candidate = file;
        candidate += n == 0 ? std::string(".bad") : ".bad" + std::to_string(n);
        // A dangling link counts as taken too. Where the folder cannot even be looked into,
        // the move fails as well and the file stays where it is.
        std::error_code unknown;
        const auto type = std::filesystem::symlink_status(candidate, unknown).type();
        if (type == std::filesystem::file_type::not_found || unknown)
            return candidate;
    }
}

} // namespace

QString SavedListFile::applicationDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString SavedListFile::dataFolder()
{
    return QDir(applicationDataFolder()).filePath(QStringLiteral("VLNR"));
}

SavedListFile::SavedListFile(const QString& fileName, const QString& folder)
    : m_folder(folder)
    , m_fileName(fileName)
{
}

QString SavedListFile::path() const
{
    return QDir(m_folder).filePath(m_fileName);
}

QByteArray SavedListFile::serialise(const QList<Row>& rows)
{
    QString text;
    for (const Row& row : rows) {
        QStringList cells;
        for (QString cell : row)
            cells << Quote + cell.replace(Quote, QStringLiteral("\"\"")) + Quote;
        text += cells.join(Separator) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

QList<SavedListFile::Row> SavedListFile::parse(const QByteArray& bytes, bool* textIntact)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (textIntact)
        *textIntact = !decoder.hasError();
    // A byte-order mark from an editor is no part of the first cell.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QList<Row> rows;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype start = pos;
        Row row;
        if (!quotedRecord(text, pos, row)) {
            pos = start;
            row = oldLine(text, pos);
        }
        rows << row;
    }
    return rows;
}

SavedListFile::ReadResult SavedListFile::read()
{
    ReadResult result;
    const QString file = path();
    if (!QFileInfo(m_folder).isDir())
        return result;
    // The list's own folder: what a killed save of it left is the program's, and goes.
    AtomicFile::removeStrays(file);
    if (!QFileInfo::exists(file))
        return result;

    QFile in(file);
    bool complete = false;
    bool tooLarge = false;
    if (QFileInfo(file).isDir()) {
        result.error =
            say(QT_TRANSLATE_NOOP("SavedListFile", "„%1“ ist ein Ordner, keine Datei.")).arg(nativePath(file));
    } else if (!in.open(QIODevice::ReadOnly)) {
        result.error = SystemReason::of(in);
    } else {
        // The size a file claims is checked first, so an oversized one costs no reading.
        const QByteArray bytes = in.size() > MaximumFileBytes ? QByteArray() : readAtMost(in, MaximumFileBytes + 1);
        tooLarge = in.size() > MaximumFileBytes || bytes.size() > MaximumFileBytes;
        bool intact = true;
        if (!tooLarge)
            result.rows = parse(bytes, &intact);
        if (in.error() != QFileDevice::NoError)
            result.error = SystemReason::of(in);
        else if (tooLarge)
            result.error = say(QT_TRANSLATE_NOOP("SavedListFile", "Die Datei ist größer als %1 MB und wird nicht "
                                                                  "gelesen."))
                               .arg(MaximumFileBytes >> 20);
        else if (!intact)
            result.error = say(QT_TRANSLATE_NOOP("SavedListFile", "Die Datei ist kein UTF-8-Text."));
        else
            complete = true;
    }
    if (complete) {
        result.status = ReadResult::Status::Read;
        return result;
    }

    result.status = ReadResult::Status::Failed;
    // Nothing of an oversized file was read, so there is nothing to set aside or to write
    // back: the user's file stays as it is, and nothing is saved over it.
    if (tooLarge && in.error() == QFileDevice::NoError) {
        m_holdFile = true;
        m_holdTooLarge = true;
        return result;
    }
    // What was not read must survive: the file moves aside under a name no earlier copy has,
    // or, where it cannot move, nothing is saved over it.
    if (QFileInfo(file).isDir()) {
        m_holdFile = true;
        return result;
    }
    const std::filesystem::path original = QFileInfo(file).filesystemAbsoluteFilePath();
    const std::filesystem::path kept = freeBackupName(original);
    std::error_code failed;
    std::filesystem::rename(original, kept, failed);
    if (failed) {
        m_holdFile = true;
        return result;
    }
    // The rows that were read go back into the list file at once, so the next opening shows
    // them even when this one ends without a change. Where that cannot be written, the file
    // returns to its place and stays untouched, so the next opening reports it again instead
    // of showing an empty list.
    if (!write(result.rows, nullptr)) {
        std::filesystem::rename(kept, original, failed);
        if (!failed) {
            m_holdFile = true;
            return result;
        }
    }
    result.keptAs = nativePath(QFileInfo(kept).filePath());
    return result;
}

bool SavedListFile::write(const QList<Row>& rows, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (m_holdFile && m_holdTooLarge)
        return fail(say(QT_TRANSLATE_NOOP("SavedListFile", "Die Liste wird nicht gespeichert, damit die Datei „%1“, "
                                                           "die größer als %2 MB ist, erhalten bleibt."))
                        .arg(nativePath(path()))
                        .arg(MaximumFileBytes >> 20));
    if (m_holdFile)
        return fail(say(QT_TRANSLATE_NOOP("SavedListFile", "Die Liste wird nicht gespeichert, damit die nicht "
                                                           "lesbare Datei „%1“ erhalten bleibt."))
                        .arg(nativePath(path())));
    const QByteArray bytes = serialise(rows);
    if (bytes.size() > MaximumFileBytes)
        return fail(say(QT_TRANSLATE_NOOP("SavedListFile", "Die Liste wäre größer als %1 MB und könnte nicht "
                                                           "wieder gelesen werden; sie wird nicht gespeichert. "
                                                           "Bitte entfernen oder kürzen Sie Einträge."))
                        .arg(MaximumFileBytes >> 20));
    // A new account may not have its application-data folder yet; it is made with ours.
    if (!QFileInfo(m_folder).isDir() && !QDir().mkpath(m_folder))
        return fail(say(QT_TRANSLATE_NOOP("SavedListFile", "Der Ordner „%1“ konnte nicht angelegt werden."))
                        .arg(nativePath(m_folder)));

    const QString failure = FileSaver::save(path(), bytes);
    if (!failure.isEmpty())
        return fail(failure);
    return true;
}
