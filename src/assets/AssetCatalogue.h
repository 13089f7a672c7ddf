#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

// How an asset's file or files are read.
enum class AssetMode {
    ThreeFileSet,  // name.png, name@2x.png, name@3x.png as one picture at 1x, 2x and 3x
    OneFileSet,    // name.png as a multi-resolution picture with one representation
    SinglePicture, // one JPEG, PNG or WebP file as a plain picture
    TextList,      // one UTF-8 text file, read whole
};

// Which part of the program shows the asset; only the resource generator and the tests
// care about it.
enum class AssetGroup { LogoTemplates, CanvasBackgrounds, WindowPictures, TextLists };

struct AssetEntry
{
    const char* name; // the file name without extension (and without @2x/@3x), case kept
    AssetMode mode;
    const char* file; // the one file, or the base file of a three-file set
    AssetGroup group;
};

// Every picture and name list the program reads from its resources folder. This table is
// the only place that names an asset file.
class AssetCatalogue
{
public:
    static std::span<const AssetEntry> entries();
    // nullptr for a name that is not catalogued; the letter case must match.
    static const AssetEntry* find(QStringView name);
    // The files an entry reads, in the order they are read: the base file, then "@2x",
    // then "@3x" for a three-file set; the one file otherwise.
    static QStringList fileNames(const AssetEntry& entry);
};
