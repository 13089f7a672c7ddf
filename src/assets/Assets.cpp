#include "assets/Assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QSet>
#include <QStringDecoder>

#include <vector>

#include "assets/AssetCatalogue.h"
#include "platform/ResourceFolder.h"

Q_LOGGING_CATEGORY(lcAssets, "veltrano.assets")

namespace {

struct Slot
{
    bool firstUse = false; // set by the first call of a text list
    Picture picture;       // stays null until a load succeeds
    QString text;
};

struct Store
{
    std::vector<Slot> cache; // one per catalogue entry, same index
    QString folderOverride;
    bool warnedMissingFolder = false;
    QSet<QString> warnedFiles;
    QSet<QString> warnedNames;
    std::function<void(const QString&)> observer;
};

void releaseCache();

Store& store()
{
    static Store s;
    if (s.cache.empty()) {
        s.cache.resize(AssetCatalogue::entries().size());
        // Pixmaps belong to the GUI application: let them go while it still exists
        // rather than with the other statics after it.
        qAddPostRoutine(releaseCache);
    }
    return s;
}

void releaseCache()
{
    std::vector<Slot>().swap(store().cache);
}

Slot& slotOf(const AssetEntry& entry)
{
    return store().cache[std::size_t(&entry - AssetCatalogue::entries().data())];
}

// The folder to read from, or empty (with one warning per run) when it is missing.
QString folder()
{
    Store& s = store();
    const QString path = s.folderOverride.isEmpty() ? ResourceFolder::path() : s.folderOverride;
    if (!path.isEmpty() && QFileInfo(path).isDir())
        return path;
    if (!s.warnedMissingFolder) {
        s.warnedMissingFolder = true;
        const QFileInfo program(QCoreApplication::applicationFilePath());
        qCWarning(lcAssets).noquote() << (s.folderOverride.isEmpty()
                                              ? QStringLiteral(
                                                    "The resources folder is missing: neither \"%1 Resources\" nor "
                                                    "\"Resources\" exists in %2. The program's pictures and "
                                                    "name lists cannot be shown.")
                                                    .arg(program.completeBaseName(), program.absolutePath())
                                              : QStringLiteral("The resources folder %1 does not exist.").arg(path));
    }
    return QString();
}

void warnFileOnce(const QString& fileName, const QString& reason)
{
    Store& s = store();
    if (s.warnedFiles.contains(fileName))
        return;
    s.warnedFiles.insert(fileName);
    qCWarning(lcAssets).noquote() << QStringLiteral("Cannot read the resource file \"%1\": %2").arg(fileName, reason);
}

void notifyRead(const QString& fileName)
{
    if (store().observer)
        store().observer(fileName);
}

QImage readImage(const QString& fileName)
{
    notifyRead(fileName);
    const QString dir = folder();
    if (dir.isEmpty())
        return QImage();
    QImageReader reader(QDir(dir).filePath(fileName));
    QImage image = reader.read();
    if (image.isNull())
        warnFileOnce(fileName, reader.errorString());
    return image;
}

// Reads the files of a picture asset; null when any of them cannot be read, so that a
// set is never served with a resolution missing.
Picture load(const AssetEntry& entry)
{
    QList<QPixmap> representations;
    const QStringList files = AssetCatalogue::fileNames(entry);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QImage image = readImage(files.at(i));
        if (image.isNull())
            return Picture();
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(qreal(i + 1));
        representations.append(pixmap);
    }
    return Picture(std::move(representations));
}

bool readText(const QString& fileName, QString* text)
{
    notifyRead(fileName);
    const QString dir = folder();
    if (dir.isEmpty())
        return false;
    QFile file(QDir(dir).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        warnFileOnce(fileName, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError) {
        warnFileOnce(fileName, file.errorString());
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8); // drops a leading byte-order mark
    *text = utf8(bytes);
    return true;
}

const AssetEntry* lookUp(QStringView name, bool wantText)
{
    const AssetEntry* entry = AssetCatalogue::find(name);
    if (entry && (entry->mode == AssetMode::TextList) == wantText)
        return entry;
    Store& s = store();
    const QString key = name.toString();
    if (!s.warnedNames.contains(key)) {
        s.warnedNames.insert(key);
        qCWarning(lcAssets).noquote() << QStringLiteral("No %1 asset is named \"%2\".")
                                             .arg(wantText ? QStringLiteral("text list") : QStringLiteral("picture"),
                                                  key);
    }
    return nullptr;
}

QString textList(QStringView name)
{
    const AssetEntry* entry = lookUp(name, true);
    if (!entry)
        return QString();
    Slot& slot = slotOf(*entry);
    if (slot.firstUse)
        return slot.text;
    // One attempt per run: after a failed read the list stays empty rather than
    // hitting the disk again each time the contact window opens.
    slot.firstUse = true;
    QString text;
    if (readText(QString::fromLatin1(entry->file), &text))
        slot.text = text;
    return slot.text;
}

} // namespace

namespace Assets {

const Picture& picture(QStringView name)
{
    static const Picture none;
    const AssetEntry* entry = lookUp(name, false);
    if (!entry)
        return none;
    Slot& slot = slotOf(*entry);
    if (slot.picture.isNull())
        slot.picture = load(*entry);
    return slot.picture;
}

QString de_stadt()
{
    return textList(u"de_stadt");
}

QString de_laender()
{
    return textList(u"de_laender");
}

QStringList splitList(const QString& text)
{
    return text.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
}

void setFolderForTesting(const QString& path)
{
    Store& s = store();
    s.folderOverride = path;
    s.cache.assign(AssetCatalogue::entries().size(), Slot());
    s.warnedMissingFolder = false;
    s.warnedFiles.clear();
    s.warnedNames.clear();
}

void setReadObserver(std::function<void(const QString& fileName)> observer)
{
    store().observer = std::move(observer);
}

} // namespace Assets
