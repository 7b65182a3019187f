// The lobby's game tabs, their rooms, and the way into a room.

#include "core/scene_util.h"
#include "lobby/platform_manager.h"
#include "lobby/ui_main.h"
#include "net/games.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

constexpr E_g_game_type kWheel = E_g_game_type::dongwu_caipiao;

}  // namespace

void UIMain::InitTabs() {
    for (const auto& [type, toggle] : _tabs) {
        // Connected before ChooseTab runs below, so that the first tab switched on already reaches
        // InitRooms.
        toggle->Changed.Connect(this, [this, game = type](bool on) { InitRooms(game, on); });
        OnClick(toggle, {});
    }
    OnClick(moreGameBtn, this, &UIMain::OnClickMoreGame);
    OnClick(pokerGameBtn, this, &UIMain::OnClickMoreGame);

    const E_g_game_type remembered = PlatformManager::Instance().MainToggleType;
    // A remembered game without a tab falls back to teen patti, because ChooseTab looks the tab up
    // with at and needs it to exist.
    ChooseTab(_tabs.contains(remembered) ? remembered : E_g_game_type::teen_patti);
}

// Swaps between the wheel and the card games. Going from rummy to the wheel and back lands on
// rummy again, since _pokerType keeps the last card game.
void UIMain::OnClickMoreGame() {
    _tabs.at(_gameType)->SetOn(false);
    ChooseTab(_gameType == kWheel ? _pokerType : kWheel);
}

void UIMain::ChooseTab(E_g_game_type type) {
    const bool wheel = type == kWheel;
    MoreGameParent->SetActive(wheel);
    pokerGameBtn->SetActive(wheel);
    PokerGameParent->SetActive(!wheel);
    moreGameBtn->SetActive(!wheel);
    _tabs.at(type)->SetOn(true);
}

// Runs for the tab that goes off as well as for the one that comes on. The first only loses its
// mark, and _gameType stays as it is.
void UIMain::InitRooms(E_g_game_type type, bool on) {
    _tabs.at(type)->Require("Mark/Image_2").SetActive(on);
    if (!on) return;

    roomBack->Change(type);
    // Has to be set before FillRooms, which lists the rooms of _gameType.
    PlatformManager::Instance().MainToggleType = _gameType = type;
    if (type != kWheel) _pokerType = type;
    FillRooms();
    RoomRect->ScrollToStart();
}

void UIMain::FillRooms() {
    Util::ClearChilds(RoomParent);
    for (const lobby::Room& room : lobby::ListedRooms(Tables(), _gameType)) {
        const Ref<UIMainItem> tile = Util::AddShownChild(RoomParent, Item);
        tile->node().SetName(fmt::format("Room{}", room.id));
        tile->Init(room, {this, &UIMain::onClickItem});
    }
}

// A friend room opens its panel with no look at the gold. For the others the gold is read again at
// the click, so a tile drawn as locked lets the player in once they have enough.
void UIMain::onClickItem(lobby::Room room) {
    UIManager& ui = UIManager::Instance();
    if (room.IsFriend()) {
        ui.OpenPanel(UIManager::UIFriendPanel);
    } else if (const std::string_view refusal = lobby::EntryRefusal(room, Me().Ps.gold); !refusal.empty()) {
        ui.ShowTip(refusal);
    } else if (const GameEntry* game = FindGame(room.game)) {
        game->JoinRoom(room.id, [panel = game->panel] { OpenTable(panel); });
    }
}

}  // namespace cardhall
