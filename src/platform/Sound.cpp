#include "platform/Sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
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
    // One player for the whole run; a new sound replaces one that still plays.
    static QMediaPlayer* player = nullptr;
    static QAudioOutput* output = nullptr;
    if (!player) {
        player = new QMediaPlayer;
        output = new QAudioOutput;
        player->setAudioOutput(output);
    }
    player->setSource(QUrl::fromLocalFile(path));
    player->play();
}

} // namespace Sound
