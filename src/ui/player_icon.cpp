/*
 * Picks a player's portrait from the icon table and the sprites, then asks for the web picture if
 * the player has one.
 */
#include "ui/player_icon.h"

#include "core/web_raw_image_manager.h"
#include "tables/table_manager.h"

namespace cardhall::Util {

void SetPlayerIcon(const Ref<Picture>& image, const cs_com_player_info& player,
                   const SpriteDatabase& iconData) {
    const C_icon_table& icons = Tables().IconTable;
    std::string name = icons.GetIcon(player.icon);
    if (name.empty()) name = icons.GetIcon(static_cast<uint8_t>(GlobalInt(E_g_global_var::default_icon)));

    // Comes before the new request, so that a picture asked for earlier on this image does not
    // replace the new player's.
    WebRawImageManager::Instance().Forget(image);
    image->SetSprite(iconData.find(name));
    if (!player.fb_icon.empty()) LoadFaceIcon(image, player.fb_icon);
}

void LoadFaceIcon(const Ref<Picture>& image, const std::string& url) {
    WebRawImageManager::Instance().AddImage(image, url, true);
}

}  // namespace cardhall::Util
