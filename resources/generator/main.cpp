// Draws every picture of the asset table into a folder, with the exact file names and
// formats the program reads:   resgen <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>

#include "Draw.h"
#include "Recipes.h"
#include "assets/AssetCatalogue.h"

namespace {

// The image grows with the scale while the recipe keeps drawing in its own units: a recipe of 16
// by 16 at scale 2 gives 32 by 32 pixels, yet draw still gets a rectangle of 16 by 16.
QImage render(const Recipe& recipe, int scale)
{
    QImage image(recipe.size * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so whatever the recipe leaves unpainted would
    // otherwise show random pixels.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                     | QPainter::TextAntialiasing);
    p.scale(scale, scale);
    recipe.draw(p, QRectF(QPointF(0, 0), QSizeF(recipe.size)));
    p.end();
    return image;
}

// The suffix of the path picks both the encoder and its settings; the match is case-sensitive, and
// anything but .jpg and .webp takes the PNG branch. A failure is printed here, so callers only
// need to stop.
bool write(const QImage& image, const QString& path)
{
    QImageWriter writer(path);
    QImage out = image;
    if (path.endsWith(QLatin1String(".jpg"))) {
        // JPEG has no transparency: lay the picture on white.
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter p(&opaque);
        p.drawImage(0, 0, image);
        p.end();
        out = opaque;
        writer.setQuality(85);
        writer.setOptimizedWrite(true);
        writer.setProgressiveScanWrite(true);
    } else if (path.endsWith(QLatin1String(".webp"))) {
        writer.setQuality(82);
    } else {
        writer.setQuality(0); // the PNG writer reads this as "compress hardest"
        out = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                            : QImage::Format_RGB32);
    }
    if (!writer.write(out)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object exists, because its constructor loads the platform
    // plugin; with "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt removes the options it knows from argc and argv, so the arguments are counted only
    // afterwards.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: resgen <output folder> [asset name ...]\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Stays empty when no names are given, which means everything is drawn.
    QStringList only;
    for (int i = 2; i < argc; ++i)
        only << QString::fromLocal8Bit(argv[i]);

    if (!Draw::init(QStringLiteral("/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf"),
                    QStringLiteral("/usr/share/fonts-fork-awesome/icons.yml"),
                    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")))
        return 1;

    Recipes recipes;
    addIconRecipes(recipes);
    addLogoRecipes(recipes);
    addSceneRecipes(recipes);
    addBackgroundRecipes(recipes);

    int written = 0;
    QStringList missing;
    for (const AssetEntry& entry : AssetCatalogue::entries()) {
        if (entry.mode == AssetMode::TextList)
            continue;
        const QString name = QString::fromLatin1(entry.name);
        if (!only.isEmpty() && !only.contains(name))
            continue;
        const auto it = recipes.constFind(name);
        if (it == recipes.constEnd()) {
            // A missing recipe does not stop the run: the names are collected, the other pictures
            // are still written, and the exit code becomes 1 at the end.
            missing << name;
            continue;
        }
        const QStringList files = AssetCatalogue::fileNames(entry);
        for (int i = 0; i < files.size(); ++i) {
            // The position in the file list sets the scale: the first file is drawn at 1, the
            // second at 2, and so on.
            if (!write(render(it.value(), i + 1), out.filePath(files.at(i))))
                return 1;
            ++written;
        }
    }
    // The program icon is not loaded by name like the assets: the program and the install
    // step take every size from appicon/.
    if (only.isEmpty() || only.contains(QLatin1String("appicon"))) {
        // QImageWriter does not create folders, so this one has to exist before the first icon is
        // written.
        out.mkpath(QStringLiteral("appicon"));
        for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
            // Each side is drawn afresh at scale 1 instead of being resized from a larger picture.
            const Recipe icon{QSize(side, side), drawProgramIcon};
            const QString file = QStringLiteral("appicon/veltrano-%1.png").arg(side);
            if (!write(render(icon, 1), out.filePath(file)))
                return 1;
            ++written;
        }
    }
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "no drawing for: %s\n", qPrintable(missing.join(QLatin1String(", "))));
        return 1;
    }
    std::printf("%d files written to %s\n", written, qPrintable(out.absolutePath()));
    return 0;
}
