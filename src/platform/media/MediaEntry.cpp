// The module's one entry point, looked up by name when the program first needs sound or speech.
#include <QtGlobal>

#include "platform/MediaModule.h"
#include "platform/media/Sound.h"
#include "platform/media/Speech.h"

extern "C" Q_DECL_EXPORT const MediaModule::Functions* veltrano_media_functions()
{
    static const MediaModule::Functions functions{&Sound::play, &Speech::say, &Speech::stop, &Speech::available};
    return &functions;
}
