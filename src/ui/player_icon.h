#pragma once

#include "core/sprite_database.h"
#include "engine/controls/image.h"
#include "protocol/common.h"

namespace cardhall::Util {

// Shows the player's portrait, or the default one if the icon table lacks it. A picture from the
// social network takes its place once it has been downloaded.
void SetPlayerIcon(const Ref<Picture>& image, const cs_com_player_info& player,
                   const SpriteDatabase& iconData = SpriteDatabase("icons"));

// Downloads a profile picture, once a run, into the image.
void LoadFaceIcon(const Ref<Picture>& image, const std::string& url);

}  // namespace cardhall::Util
