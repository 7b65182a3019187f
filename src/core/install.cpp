/*
 * Sets the function that shapes every Text, then adds the sound, web picture and download cache
 * components to the given node.
 */
#include "core/install.h"

#include "core/download_cache.h"
#include "core/hindi_corrector.h"
#include "core/sound_manager.h"
#include "core/web_raw_image_manager.h"
#include "engine/controls/text.h"

namespace cardhall {

void InstallCore(Node& managers) {
    Text::SetShaper(HindiCorrector::Correct);
    managers.Add<SoundManager>();
    managers.Add<WebRawImageManager>();
    managers.Add<DownloadCache>();
}

}  // namespace cardhall
