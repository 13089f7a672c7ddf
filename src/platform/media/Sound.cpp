#include "platform/media/Sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

#include "platform/ResourceFolder.h"

namespace Sound {

void play(const QString& fileName)
{
    const QString path = ResourceFolder::filePath(fileName);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    // One player for the whole run; a new sound replaces one that still plays. The
    // application owns it, so it goes while the media back end still exists.
    static QPointer<QMediaPlayer> player;
    if (!player) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        player = new QMediaPlayer(app);
        player->setAudioOutput(new QAudioOutput(player));
    }
    player->setSource(QUrl::fromLocalFile(path));
    player->play();
}

} // namespace Sound
