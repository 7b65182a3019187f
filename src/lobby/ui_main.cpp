// The lobby's header, buttons and badges.

#include "lobby/ui_main.h"

#include "core/event_manager.h"
#include "core/scene_util.h"
#include "core/server_text.h"
#include "lobby/popup_manager.h"
#include "lobby/ui_money.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/player_icon.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

constexpr double kSecondsBetweenCounts = 5;
constexpr float kPopupDelay = 0.2f;

struct Link {
    const char* button;
    const char* panel;
};

// These panels replace the lobby, which closes once they are open.
constexpr Link kInPlaceOfLobby[] = {
    {"MailBtn", UIManager::UIMail},         {"TaskBtn", UIManager::UITask},
    {"ActiveBtn", UIManager::UIActivity},   {"BagBtn", UIManager::UIBag},
    {"HelpBtn", UIManager::UIHelp},         {"PlayerInfo", UIManager::UIPlayerInfo},
    {"withdrawBtn", UIManager::UIWithdraw}, {"shareBtn", UIManager::UIShare},
};

// These open on top, and the lobby stays.
constexpr Link kOverLobby[] = {{"SetBtn", UIManager::UISetting}, {"signBtn", UIManager::UISignin}};

// The lobby closes only if the panel did open; otherwise the player would be left without either.
void OpenPanel(const char* panel) {
    if (UIManager::Instance().OpenPanel(panel)) UIManager::Instance().ClosePanel(UIManager::UIMain);
}

// A count of 0 hides the badge; 9 shows as "9" and 10 as "N".
void ShowBadge(Node& badge, Text& label, int count) {
    badge.SetActive(count > 0);
    label.SetText(lobby::formatCount(count));
}

}  // namespace

void UIMain::OnCreate() {
    using enum SCEvent;
    EventManager::Subscribe(ChangeFont, this, &UIMain::OnInitPanel);
    EventManager::Subscribe(Rest_connect, this, &UIMain::OnInitPanel);
    EventManager::Subscribe(cs_pt_push_type_resource_update, this, &UIMain::FillRooms);
    EventManager::Subscribe(cs_pt_push_type_safe_gold_update, this, &UIMain::FillRooms);
    EventManager::Subscribe(cs_pt_push_type_update_phone_bill_state, this, &UIMain::ShowFeatureBtns);
    EventManager::Subscribe(cs_pt_push_type_update_exchange_state, this, &UIMain::ShowFeatureBtns);

    Me().GameType = kInLobby;
    // The shadow is needed only at the first visit of a run. At later ones the flag is already set
    // and it stays hidden from the start.
    Shadow->SetActive(!PopupManager::Instance().IsShow);
    ShowFeatureBtns();
    Util::SetAdaptive(Btns);
    OnInitPanel();
    OnInitBtns();
    InitTabs();
    CheckCount();
    After(this, kPopupDelay, [this] { CheckOpenOther(); });
}

// Runs at creation and again after a font change or a reconnection, so it must only set values and
// not add handlers. With 250 experience of 1000 needed, the level bar is filled to 0.25.
void UIMain::OnInitPanel() {
    const cs_com_player_info& player = Me().Ps.player_info;
    UserName->SetText(Util::ConvertNameToIndia(player.name));
    Lv->SetText(std::to_string(player.level));
    LvSlider->SetFillAmount(lobby::LevelFraction(player.exp, lobby::NeededExp(Tables(), player)));
    Util::SetPlayerIcon(Icon, player);
}

void UIMain::OnInitBtns() {
    // `link` is copied into the handler, because the loop's reference is gone by the time of a
    // click.
    for (const Link& link : kInPlaceOfLobby)
        OnClick(Bind(link.button), this, [link] { OpenPanel(link.panel); });
    for (const Link& link : kOverLobby) {
        OnClick(Bind(link.button), this, [link] { UIManager::Instance().OpenPanel(link.panel); });
    }
    OnClick(Bind("ShopBtn"), [] { GoShopping(E_g_shop_type::order); });
    OnClick(mobileBtn, [] { GoShopping(E_g_shop_type::mobile); });
}

// Reads both flags afresh, so one method serves the creation and either of the two state events.
void UIMain::ShowFeatureBtns() {
    mobileBtn->SetActive(Me().Ps.is_open_phone_bill);
    withdrawBtn->SetActive(Me().Ps.is_open_exchange);
}

void UIMain::OnFrame() {
    // The badges are polled, as the lobby subscribes to no mail or task event; a change can take
    // about five seconds to show.
    if (_waitTime1 < Clock::Real()) CheckCount();
}

void UIMain::CheckCount() {
    // The next count is set from here, so the one made at creation also delays the first one made
    // by OnFrame.
    _waitTime1 = Clock::Real() + kSecondsBetweenCounts;
    ShowBadge(*MailObj, *MailCount, lobby::UnreadMails(Me().Ps));
    ShowBadge(*TaskObj, *TaskCount, lobby::ClaimableTasks(Tables(), Me().Ps));
}

void UIMain::CheckOpenOther() {
    Shadow->Hide();
    // Reads the old flag and sets it in one step, so the notices are requested once per run, even
    // if the lobby is rebuilt before the answer comes.
    if (std::exchange(PopupManager::Instance().IsShow, true)) return;

    const auto onNotices = [](const cs_com_popup_notice_list& list) {
        PopupManager& popups = PopupManager::Instance();
        if (!list.notices.empty()) {
            popups.SavePopup(list);
            popups.AddOpenList(UIManager::UIPopupNotice);
        }
        // True as soon as one bonus has not been taken. For an empty list all_of is true, so
        // nothing is queued.
        if (!std::ranges::all_of(Me().Ps.game_bonuses, &cs_pt_game_bonus::is_get)) {
            popups.AddOpenList(UIManager::UILottery);
        }
        // Opens just the head of the queue: the notices if there are any, otherwise the lottery.
        // The rest waits for later calls of OpenNext.
        popups.OpenNext();
    };
    NetManager::SendPlatform(cs_pt_request_type::get_popup_notice, Reply(this, onNotices));
}

}  // namespace cardhall
