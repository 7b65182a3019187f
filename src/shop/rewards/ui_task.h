#pragma once

#include "engine/engine.h"
#include "protocol/platform.h"
#include "tables/keys.h"
#include "tables/platform_records.h"

namespace cardhall {

// One task with its progress, its reward and its claim button.
class UITaskItem : public Component {
public:
    void Init(const g_task& row, const cs_pt_task& task);

private:
    void Claim(uint8_t type);

    Ref<Image> back = Bind("back");
    Ref<Image> Icon = Bind("Icon");
    Ref<Text> Title = Bind("Title");
    Ref<Text> Content = Bind("Progress");
    Ref<Image> Bar = Bind("Bar");
    Ref<Image> Reward = Bind("Reward");
    Ref<Text> RewardText = Bind("RewardText");
    Ref<Button> GetBtn = Bind("GetBtn");
    Ref<Text> GetText = Bind("GetText");
    Ref<Node> Getted = Bind("Getted");
};

// The daily tasks, in a tab for each card game whose badge counts what can be claimed.
class UITask : public Component {
private:
    struct Tab {
        E_g_game_type game;
        Ref<Toggle> toggle;
        // Inside the badge.
        Ref<Text> count;
    };

    void OnCreate() override;
    // Sets every badge, and selects the first tab with the most to claim.
    void CalcCount();
    int GetRewardCount(const Tab& tab);
    void Init(E_g_game_type game);
    void RefreshObj(const cs_pt_task& task);
    void OnTaskUpdate(const cs_pt_task& task);

    const std::vector<Tab> _tabs{
        {E_g_game_type::teen_patti, Bind("tpToggle"), Bind("tpText")},
        {E_g_game_type::rummy, Bind("rummyToggle"), Bind("rummyText")},
        {E_g_game_type::poker, Bind("pokerToggle"), Bind("pokerText")},
        {E_g_game_type::andar_bahar, Bind("abToggle"), Bind("abText")},
    };
    Ref<ScrollView> List = Bind("List");
    Ref<Node> Parent = Bind("List/Content");
    Ref<UITaskItem> Item = Bind("Item");

    E_g_game_type _curGameType{};
};

}  // namespace cardhall
