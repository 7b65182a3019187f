/*
 * Fills the profile from two sources. What Me() holds is drawn at once and drawn again on each
 * player info push, while the game records are requested in OnCreate and appear when the reply
 * reaches InitGameInfo. The avatar, name and level sub-panels are shown from here and hide
 * themselves.
 */
#include "lobby/ui_player_info.h"

#include "core/event_manager.h"
#include "core/number_format.h"
#include "core/scene_util.h"
#include "core/server_text.h"
#include "lobby/rules.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/player_icon.h"
#include "ui/ui_manager.h"

namespace cardhall {

void PlayerInfoBattleItem::Init(const cs_pt_game_data& record) {
    // Widened before the sum, so that two counts near the 32-bit limit cannot wrap around.
    Total->SetText(std::to_string(uint64_t{record.win_times} + record.lose_times));
    Win->SetText(std::to_string(record.win_times));
    Los->SetText(std::to_string(record.lose_times));
    Per->SetText(lobby::WinRate(record));
    InitGameName(record.type);
}

void PlayerInfoBattleItem::InitGameName(uint8_t type) {
    // The type comes from the server as a plain byte. A value that matches no case ends in the
    // default.
    switch (E_g_game_type{type}) {
        case E_g_game_type::teen_patti: return Name->SetText("TeenPatti");
        case E_g_game_type::rummy: return Name->SetText("Rummy");
        case E_g_game_type::andar_bahar: return Name->SetText("Andar Bahar");
        case E_g_game_type::poker: return Name->SetText("Poker");
        // The layout's own text names the wheel.
        default: return;
    }
}

void UIPlayerInfo::OnCreate() {
    Util::SetAdaptive(Left);
    Util::SetAdaptive(Right);
    NetManager::SendPlatform(cs_pt_request_type::get_game_info, Awaited(this, &UIPlayerInfo::InitGameInfo));
    // Written once only, as OnPlayerUpdate does not touch the invite code.
    InvideCode->SetText(std::to_string(Me().Ps.invite_info.code));
    // Draws what is already known, so that the panel does not have to wait for a push.
    OnPlayerUpdate();
    EventManager::Subscribe(SCEvent::cs_pt_push_type_player_info_update, this, &UIPlayerInfo::OnPlayerUpdate);

    OnClick(Icon, this, [this] { IconPanel->Show(); });
    OnClick(Bind("ChangeNameBtn"), this, [this] { NamePanel->Show(); });
    OnClick(Bind("LookLevelBtn"), this, [this] {
        // The level list brings the title back through ShowTitle when it closes.
        title->Hide();
        LevelPanel->Show();
    });
    OnClick(Bind("title/CloseBtn"), [] {
        UIManager::Instance().OpenPanel(UIManager::UIMain);
        UIManager::Instance().ClosePanel(UIManager::UIPlayerInfo);
    });
}

void UIPlayerInfo::OnPlayerUpdate() {
    InitPlayerInfo();
    InitLevelInfo();
}

void UIPlayerInfo::InitPlayerInfo() {
    const cs_com_player_info& player = Me().Ps.player_info;
    Util::SetPlayerIcon(Icon, player);
    Name->SetText(Util::ConvertNameToIndia(player.name));
    // Any gender other than boy gets the girl's sprite.
    const bool boy = player.gender_type == ToByte(cs_com_gender_type::boy);
    Gender->SetSprite(boy ? "profile/info_boy" : "profile/info_girl");
}

void UIPlayerInfo::InitLevelInfo() {
    const cs_com_player_info& player = Me().Ps.player_info;
    // Worked out once for the text, the bar and the percentage, so that all three agree. With 50
    // of 200 points the text reads 50/200.
    const uint32_t needed = lobby::NeededExp(Tables(), player);
    Level->SetText(std::to_string(player.level));
    Exp->SetText(fmt::format("{}/{}", player.exp, needed));
    Slider->SetFillAmount(lobby::LevelFraction(player.exp, needed));
    Ratio->SetText(lobby::LevelPercent(player.exp, needed));
}

void UIPlayerInfo::InitGameInfo(const cs_pt_game_info& info) {
    MostValue->SetText(Util::FormatGold(info.max_win_gold));
    HighValue->SetText(Util::FormatGold(info.max_gold));
    // Rows are added to what is there, none are removed, so this counts on running once per panel,
    // as the answer to the one request in OnCreate.
    for (const cs_pt_game_data& record : info.data_list)
        Util::AddShownChild(battleParent, battleItem)->Init(record);
}

}  // namespace cardhall
