#pragma once

#include "engine/engine.h"
#include "protocol/common.h"
#include "tables/keys.h"

namespace cardhall {

// The emoji picker: two packs, of which the player can use those they own.
class UIEmojiPanel : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    // Whether the last emoji was sent too recently for another.
    static bool CheckTime();
    static bool CheckEmoji(E_g_emoji_type pack);
    void SetUpTab(const Ref<Toggle>& tab, E_g_emoji_type pack);
    void InitEmoji(E_g_emoji_type pack);
    void OnClickEmoji(uint8_t id);
    static void SendToServer(const cs_com_uint8_double& emoji);
    static void OnSendCall();

    Ref<Toggle> Toggle1 = Bind("Toggle1"), Toggle2 = Bind("Toggle2");
    Ref<Node> Parent = Bind("Parent"), NoEmoji = Bind("NoEmoji"), Shadow = Bind("Shadow");
    Ref<Node> CloseBtn = Bind("CloseBtn");
    std::optional<E_g_emoji_type> _curType;
};

}  // namespace cardhall
