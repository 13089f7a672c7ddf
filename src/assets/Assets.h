#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

#include "assets/Picture.h"

// The pictures and name lists of the resources folder, each read on first use and kept for
// the rest of the run. Every asset is named as in AssetCatalogue (file name without
// extension and without "@2x"/"@3x", letter case kept): Assets::picture("VLNR_Icon_Tel").
//
// Nothing here shows a message or throws: a missing or unreadable file is logged and
// gives a null picture (or an empty list); users that must have a picture test isNull().
namespace Assets {

// The shared picture of that name; every call returns the same object, and once loaded the
// file system is not touched again for it. While its file or files cannot be read the
// result is null and each call tries again. A name that is not a catalogued picture gives
// a null picture.
const Picture& picture(QStringView name);

// The whole text of "de_stadt.txt" (German place names) and "de_laender.txt" (country
// names in German). Each file is read at most once per run: when that read fails the
// result stays empty for the rest of the run.
QString de_stadt();
QString de_laender();

// Splits a name list into its entries the way its reader does: at CR LF only, in file
// order, empty pieces kept (a final CR LF gives an empty last entry; a bare LF does not
// split).
QStringList splitList(const QString& text);

// Test hooks.
// Reads from this folder instead of the resources folder beside the program (an empty
// path goes back to that one) and forgets everything loaded so far.
void setFolderForTesting(const QString& path);
// Called with the file name each time the loader reads (or tries to read) an asset file.
void setReadObserver(std::function<void(const QString& fileName)> observer);

} // namespace Assets
