#include "assets/MenuIcons.h"

#include <QAction>
#include <QIconEngine>
#include <QPainter>

#include "assets/AssetCatalogue.h"
#include "assets/Assets.h"

namespace MenuIcons {

namespace {

// Stands for a resource picture until something asks to see it: most entries sit in menus
// that a run never opens, and reading their files cost a good part of the start-up.
class DeferredPicture : public QIconEngine
{
public:
    explicit DeferredPicture(QString name)
        : m_name(std::move(name))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return loaded().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().availableSizes(mode, state);
    }
    bool isNull() override { return loaded().isNull(); }
    QString key() const override { return QStringLiteral("DeferredPicture"); }
    QIconEngine* clone() const override { return new DeferredPicture(m_name); }

private:
    // The loader keeps the picture for the run; this only looks it up.
    QIcon loaded() const { return Assets::picture(m_name).icon(); }

    QString m_name;
};

} // namespace

void apply(QAction* action, const QString& pictureName)
{
    if (!action || pictureName.isEmpty())
        return;
    // A name that is no picture at all is said at once (the loader warns), not on first sight.
    const AssetEntry* entry = AssetCatalogue::find(pictureName);
    if (!entry || entry->mode == AssetMode::TextList) {
        Assets::picture(pictureName);
        return;
    }
    action->setIcon(QIcon(new DeferredPicture(pictureName)));
}

} // namespace MenuIcons
