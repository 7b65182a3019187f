/*
 * Drives four lobby offers: videos, free scratch cards, sharing and sign-in. The first two compare
 * the player's daily counters with global limits and share a base class that calls Check about
 * once a second to show the wait left. The other two only open a panel. Clicks test the limit and
 * the timer again, because an offer stays clickable while it waits.
 */
#include "shop/rewards/free_rewards.h"

#include "core/event_manager.h"
#include "core/number_format.h"
#include "lobby/google_ad_mob.h"
#include "lobby/platform_manager.h"
#include "shop/reward_icons.h"
#include "shop/rewards/rules.h"
#include "shop/rewards/ui_scratch_card.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

bool HasVideosLeft() {
    return Me().Ps.daily.free_gold_times < GlobalInt(E_g_global_var::free_gold_times);
}

bool HasCardsLeft() {
    return Me().Ps.daily.free_gua_gua_times < GlobalInt(E_g_global_var::free_gua_gua_times);
}

bool IsCardFree() {
    return HasCardsLeft() && PlatformManager::Instance().FreeGuaGuaTimer.isTimeout();
}

// A negative setting is raised to 0 before the cast; -1 would otherwise become
// 18446744073709551615.
std::string MostVideoGold() {
    return Util::FormatGold(static_cast<uint64_t>(std::max(GlobalInt(E_g_global_var::free_gold_max_num), 0)));
}

std::string UsedOf(int used, E_g_global_var limit) {
    return fmt::format("{} / {}", used, GlobalInt(limit));
}

void OnClickGuaGua() {
    if (!IsCardFree()) return;
    UIManager::Instance().ClosePanel(UIManager::UIMain);
    OpenScratchCard(FreeCardId(), std::nullopt);
}

void OnClickShare() {
    UIManager::Instance().ClosePanel(UIManager::UIMain);
    UIManager::Instance().OpenPanel(UIManager::UIShare);
}

void OnClickSign() {
    UIManager::Instance().OpenPanel(UIManager::UISignin);
}

}  // namespace

void TimedOffer::OnTick() {
    // _waitTime2 starts at 0, so a new offer is checked on its first tick and not a second later.
    if (Clock::Real() <= _waitTime2) return;
    _waitTime2 = Clock::Real() + WAITTIME2;
    Check();
}

void TimedOffer::ShowCooldown(Node& group, const ServerTimer& timer, bool anyLeft) {
    // With nothing left for today the group stays hidden even if the timer still runs, since
    // waiting would bring nothing.
    group.SetActive(anyLeft && !timer.isTimeout());
    if (group.IsActive()) surTime->SetText(shop::CooldownText(timer.remain()));
}

void UIFreeAds::OnCreate() {
    adsMax->SetText("MAX " + MostVideoGold());
    OnClick(this, this, &UIFreeAds::OnClickAds);
    // The lobby stays open while a video plays.
    EventManager::Subscribe(SCEvent::cs_pt_push_type_daily_update, this, &UIFreeAds::ShowCount);
}

void UIFreeAds::ShowCount() {
    adsCount->SetText(UsedOf(Me().Ps.daily.free_gold_times, E_g_global_var::free_gold_times));
}

void UIFreeAds::Check() {
    ShowCooldown(*AdsTimeObj, PlatformManager::Instance().AdsTimer, HasVideosLeft());
}

void UIFreeAds::OnClickAds() {
    if (!HasVideosLeft() || !PlatformManager::Instance().AdsTimer.isTimeout()) return;
    // Agreeing only starts the video. The count changes when the daily update arrives and runs
    // ShowCount.
    const auto onAnswer = [](bool ok) {
        if (ok) GoogleAdMob::Instance().UserChoseToWatchAd();
    };
    UIManager::Instance().ShowTipByImage(shop::GoodsIcon("gold_3"),
                                         LocalText("look_ads_reward_gold", MostVideoGold()),
                                         LocalText("common_ok"), LocalText("common_cancel"), onAnswer);
}

void UIFreeGuaGua::OnCreate() {
    const g_item* card = Tables().ItemTable.GetItem(FreeCardId());
    // A card that the table does not have shows a maximum of 0.
    guaMax->SetText("MAX " + Util::FormatGold(card ? card->reward_res_max_num : 0));
    OnClick(this, OnClickGuaGua);
}

void UIFreeGuaGua::OnEnable() {
    guaCount->SetText(UsedOf(Me().Ps.daily.free_gua_gua_times, E_g_global_var::free_gua_gua_times));
}

void UIFreeGuaGua::Check() {
    if (!_isNeesCalcFree) return;
    ShowCooldown(*TimeParent, PlatformManager::Instance().FreeGuaGuaTimer, HasCardsLeft());
    Hand->SetActive(IsCardFree());
    // Checks go on only while the cooldown is shown. The pass that finds the wait over hides the
    // group, shows the hand and clears this flag, so later calls return at once.
    _isNeesCalcFree = TimeParent->IsActive();
}

void UIFreeShare::OnCreate() {
    OnClick(this, OnClickShare);
    OnClick(Bind("Go"), OnClickShare);
}

void UIFreeSign::OnCreate() {
    OnClick(this, OnClickSign);
    OnClick(Bind("Go"), OnClickSign);
}

}  // namespace cardhall
