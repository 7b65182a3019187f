/*
 * Shows the daily tasks by game and claims their rewards. Switching a tab on rebuilds the list
 * through Init, which names each line after its task id. Pushed tasks are then drawn into the
 * existing line, found by that name. Badges are counted separately for every tab, so they stay
 * right for games that are not on show.
 */
#include "shop/rewards/ui_task.h"

#include "core/event_manager.h"
#include "core/number_format.h"
#include "core/sprite_database.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "shop/reward_icons.h"
#include "shop/rewards/rules.h"
#include "shop/screens.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

constexpr Color kOutOfReach = Color::Hex(0x959995);

}  // namespace

void UITaskItem::Init(const g_task& row, const cs_pt_task& task) {
    // With 5 needed, a count of 3 gives a disabled button with grey text, and 5 gives an enabled
    // one on the highlighted background. After the claim the button makes way for Getted and the
    // background is plain again.
    const bool reached = task.count >= row.need_times;
    Icon->SetSprite(SpriteDatabase("task").find(row.icon));
    Title->SetText(LocalText(row.desc));
    Content->SetText(fmt::format("[{}/{}]", task.count, row.need_times));
    Bar->SetFillAmount(shop::Progress(task.count, row.need_times));

    const shop::ShownReward reward = shop::RewardOfRow(row);
    Reward->SetSprite(reward.icon);
    RewardText->SetText(Util::FormatGold(reward.amount));

    back->SetSprite(reached && !task.is_reward ? "rewards/item_back_1" : "rewards/item_back_2");
    Getted->SetActive(task.is_reward);
    GetBtn->SetActive(!task.is_reward);
    GetBtn->SetInteractable(reached);
    GetText->SetColor(reached ? Color::White : kOutOfReach);
    OnClick(GetBtn, this, [this, type = task.type] { Claim(type); });
}

// The reply only brings up the tip; the line itself is redrawn when a task update is pushed.
void UITaskItem::Claim(uint8_t type) {
    const auto onClaimed = [] {
        UIManager::Instance().ShowRewardTip(FindSprite("rewards/reward_gold"),
                                            LocalText("task_reward_get_success"));
    };
    NetManager::SendPlatform(cs_pt_request_type::get_task_reward, cs_com_uint8{.value = type},
                             Awaited(this, onClaimed));
}

void UITask::OnCreate() {
    shop::BindReturn(Bind("ReturnBtn"), UIManager::UITask);
    for (const Tab& tab : _tabs) {
        // Connected before CalcCount selects a tab, because that selection is what fills the list
        // first. The tab being switched off also reports a change, which is ignored.
        tab.toggle->Changed.Connect(this, [this, game = tab.game](bool on) {
            if (on) Init(game);
        });
    }
    EventManager::Subscribe(SCEvent::cs_pt_push_type_task_add, this, &UITask::RefreshObj);
    EventManager::Subscribe(SCEvent::cs_pt_push_type_task_update, this, &UITask::OnTaskUpdate);
    CalcCount();
}

void UITask::CalcCount() {
    const Tab* best = nullptr;
    // Starting below zero lets the first tab win even if nothing can be claimed, so best is set as
    // long as there are tabs. On a tie the earlier one stays: counts of 2, 5, 5 and 0 select the
    // second. The loop runs to the end because GetRewardCount also sets the badge.
    int most = -1;
    for (const Tab& tab : _tabs) {
        const int count = GetRewardCount(tab);
        if (count <= most) continue;
        most = count;
        best = &tab;
    }
    best->toggle->SetOn(true);
}

int UITask::GetRewardCount(const Tab& tab) {
    const int count = shop::GetCount(Tables(), Me().Ps, tab.game);
    // The text sits inside the badge, so hiding its parent hides the whole badge at zero.
    tab.count->Parent()->SetActive(count > 0);
    tab.count->SetText(std::to_string(count));
    return count;
}

void UITask::Init(E_g_game_type game) {
    _curGameType = game;
    List->ScrollToStart();
    shop::FillList(Parent, Item, Tables().TaskTable.GetTaskByGame(game),
                   [](UITaskItem& line, const g_task* row) {
                       line.node().SetName(std::to_string(row->id));
                       line.Init(*row, shop::GetServerTask(Me().Ps, row->id));
                   });
}

// Every task of the game on show has a line already, begun or not.
void UITask::RefreshObj(const cs_pt_task& task) {
    const g_task* row = Tables().TaskTable.GetTask(task.type);
    // Only the current game's tasks have lines, so this check must come before the lookup by name.
    if (!row || row->game_type != _curGameType) return;
    Parent->FindChild(std::to_string(task.type))->Get<UITaskItem>()->Init(*row, task);
}

void UITask::OnTaskUpdate(const cs_pt_task& task) {
    RefreshObj(task);
    // Recounts without CalcCount, which could move the player to another tab.
    for (const Tab& tab : _tabs) GetRewardCount(tab);
}

}  // namespace cardhall
