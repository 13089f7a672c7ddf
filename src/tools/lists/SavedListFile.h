#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One saved list (links or advertising texts) in its file in the data folder: one line per
// row, each cell between double quotes, the cells joined by ";". A double quote inside a
// cell is doubled, so a cell may hold ";", quotes and line breaks; a row whose cells hold
// neither ";" nor a quote is written exactly as older versions wrote it, so their files load
// unchanged. Text is UTF-8 with CR LF after every row.
class SavedListFile
{
public:
    using Row = QStringList;

    // The folder "VLNR" in the user's application-data folder.
    static QString applicationDataFolder();
    static QString dataFolder();

    // The list file `fileName` in `folder` (the data folder unless a test names another).
    explicit SavedListFile(const QString& fileName, const QString& folder = dataFolder());

    QString path() const;
    QString folder() const { return m_folder; }

    // --- the format, on its own ---
    static QByteArray serialise(const QList<Row>& rows);
    // Reads every row; a line break after the last row gives no further row. Lines of older
    // versions (quotes around every cell, nothing doubled, or no quotes at all) read as they
    // always did; a quote that opens a cell and is never closed counts only to the end of its
    // line. `textIntact` becomes false when the bytes are not UTF-8 (they are read with
    // replacement characters then).
    static QList<Row> parse(const QByteArray& bytes, bool* textIntact = nullptr);

    // --- the file ---
    // A row takes at most about 200 KB (two fields of 32767 characters, three bytes each in
    // UTF-8) and a usual one a hundred bytes, so this holds hundreds of the longest rows or
    // some hundred thousand usual ones. write() goes no further, so the program never writes
    // a list it cannot read again; a larger file from elsewhere is left where it is, unread
    // and unchanged.
    static constexpr qint64 MaximumFileBytes = 32 * 1024 * 1024;

    struct ReadResult
    {
        enum class Status { Missing, Read, Failed };
        Status status = Status::Missing;
        // All rows (Read) or those read before the failure (Failed).
        QList<Row> rows;
        QString error;
        // Failed: where the unreadable file was kept; empty when it stays in its place (it
        // is larger than MaximumFileBytes, could not be moved, or the rows read could not be
        // written), and then the list is not saved over it (see write()).
        QString keptAs;
    };
    // Removes first what killed saves of the list left beside it. A missing folder or file is
    // no failure. A file larger than MaximumFileBytes stays where
    // it is, unread. A file that cannot be opened, read to its end or decoded is moved aside
    // to "<name>.bad" ("<name>.bad1", … when that is taken) before anything can replace it,
    // and the rows read before the failure are written back in its place.
    ReadResult read();

    // Replaces the file with the rows in one step (the old file stays whole when anything
    // fails) and creates the data folder when it is missing. Refused while a file that was
    // not read stays in its place, so a save never drops rows that were never read, and
    // refused for rows that would make the file larger than MaximumFileBytes.
    bool write(const QList<Row>& rows, QString* error);
    // True while a file that was not read stays in its place: no write succeeds then.
    bool holdsFile() const { return m_holdFile; }

private:
    QString m_folder;
    QString m_fileName;
    bool m_holdFile = false;
    // The file held is only too large, not unreadable: the refusal says which.
    bool m_holdTooLarge = false;
};
