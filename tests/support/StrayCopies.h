#pragma once

// Entries of every shape beside a file the program saves: the copies a killed save of the
// program leaves (the file's name, ".vlnr-save-" and six letters or digits), and everything
// that merely looks like one: a user's own copies, names of the form Qt's save file used, a
// folder or a link under the program's own name. Only the program's own regular files go.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

namespace StrayCopies {

enum class Kind { File, Folder, Link, DanglingLink };

struct Shape
{
    const char* name; // "*" stands for the saved file's name
    Kind kind;
    bool goes;
};

// clang-format off
inline const Shape Shapes[] = {
    {"*.vlnr-save-AbC123", Kind::File, true},     // a killed save's temporary
    {"*.vlnr-save-xyz789", Kind::File, true},
    {"*.Backup", Kind::File, false},              // copies a user names so
    {"*.Sicher", Kind::File, false},
    {"*.Kopien", Kind::File, false},
    {"*.abcdef", Kind::File, false},
    {"*.ABCDEF", Kind::File, false},
    {"*.AbCdEf", Kind::File, false},              // the form of Qt's temporaries, or a user's name
    {"*.vlnr-save-AbC12", Kind::File, false},     // five
    {"*.vlnr-save-AbC1234", Kind::File, false},   // seven
    {"*.vlnr-save-AbC123.txt", Kind::File, false},
    {"*.vlnr-save-Ab-123", Kind::File, false},
    {"*.vlnr-save-D1rect", Kind::Folder, false},  // the mark, but no file
    {"*.vlnr-save-L1nked", Kind::Link, false},
    {"*.vlnr-save-Dangle", Kind::DanglingLink, false},
    {"Anderes.txt.vlnr-save-AbC123", Kind::File, false}, // another file's
};
// clang-format on

// What a link points to: a file of the user's elsewhere, which must stay whole.
inline const QByteArray LinkedBytes("the user's own file behind a link");

struct Placed
{
    QString path;
    Kind kind;
    bool goes;
};

inline QString linkedFile(const QString& target)
{
    return QFileInfo(target).absolutePath() + QStringLiteral("/Verknüpft/Eigene Datei.txt");
}

inline bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Puts every shape beside `target` (whose folder exists); empty when one could not be made.
inline QList<Placed> placeBeside(const QString& target)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    const QString linked = linkedFile(target);
    if (!QDir().mkpath(QFileInfo(linked).absolutePath()) || !put(linked, LinkedBytes))
        return {};
    QList<Placed> placed;
    for (const Shape& shape : Shapes) {
        const QString path = folder.filePath(QString::fromUtf8(shape.name).replace(QLatin1Char('*'), info.fileName()));
        bool made = false;
        switch (shape.kind) {
        case Kind::File:
            made = put(path, "a copy");
            break;
        case Kind::Folder:
            made = folder.mkpath(path) && put(QDir(path).filePath(QStringLiteral("inside")), "kept");
            break;
        case Kind::Link:
            made = QFile::link(linked, path);
            break;
        case Kind::DanglingLink:
            made = QFile::link(folder.filePath(QStringLiteral("nirgends")), path);
            break;
        }
        if (!made)
            return {};
        placed.append({path, shape.kind, shape.goes});
    }
    return placed;
}

inline bool present(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The entries that went though they should stay, or stay though they should go; empty when
// all is right, the link's file included.
inline QStringList misjudged(const QList<Placed>& placed, const QString& target)
{
    QStringList wrong;
    for (const Placed& entry : placed) {
        if (present(entry.path) == entry.goes)
            wrong << (entry.goes ? QStringLiteral("stayed: ") : QStringLiteral("went: ")) + entry.path;
        else if (entry.kind == Kind::Folder && !entry.goes
                 && !QFileInfo::exists(entry.path + QStringLiteral("/inside")))
            wrong << QStringLiteral("emptied: ") + entry.path;
    }
    QFile linked(linkedFile(target));
    if (!linked.open(QIODevice::ReadOnly) || linked.readAll() != LinkedBytes)
        wrong << QStringLiteral("changed behind a link: ") + linked.fileName();
    return wrong;
}

// Removes what placeBeside() left, so the folder holds what it held before.
inline void clearBeside(const QList<Placed>& placed, const QString& target)
{
    for (const Placed& entry : placed) {
        if (entry.kind == Kind::Folder)
            QDir(entry.path).removeRecursively();
        else
            QFile::remove(entry.path);
    }
    QDir(QFileInfo(linkedFile(target)).absolutePath()).removeRecursively();
}

} // namespace StrayCopies
