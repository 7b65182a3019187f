#pragma once

#include "engine/engine.h"
#include "protocol/platform.h"

namespace cardhall {

// One game's row in the profile's table of wins and losses.
class PlayerInfoBattleItem : public Component {
public:
    void Init(const cs_pt_game_data& record);

private:
    void InitGameName(uint8_t type);

    Ref<Text> Name = Bind("Name");
    Ref<Text> Total = Bind("Total"), Win = Bind("Win"), Los = Bind("Los"), Per = Bind("Per");
};

// The profile: who the player is, their level, and how they have fared. What its sub-panels change shows
// only once the server has pushed it back.
class UIPlayerInfo : public Component {
public:
    void ShowTitle() { title->Show(); }

private:
    void OnCreate() override;

    void InitPlayerInfo();
    void InitLevelInfo();
    void OnPlayerUpdate();
    void InitGameInfo(const cs_pt_game_info& info);

    Ref<Node> title = Bind("title");
    Ref<Node> Left = Bind("Left"), Right = Bind("Right");

    Ref<Picture> Icon = Bind("Left/Avatar/Icon");
    Ref<Text> Name = Bind("Left/Name");
    Ref<Image> Gender = Bind("Gender");
    Ref<Text> InvideCode = Bind("InvideCode");
    Ref<Text> Level = Bind("Left/Level"), Exp = Bind("Left/Exp"), Ratio = Bind("Ratio");
    Ref<Image> Slider = Bind("Slider");

    Ref<Text> MostValue = Bind("MostValue"), HighValue = Bind("HighValue");
    Ref<Node> battleParent = Bind("Right/Content");
    Ref<PlayerInfoBattleItem> battleItem = Bind("battleItem");

    Ref<Node> IconPanel = Bind("IconPanel"), NamePanel = Bind("NamePanel"), LevelPanel = Bind("LevelPanel");
};

}  // namespace cardhall
