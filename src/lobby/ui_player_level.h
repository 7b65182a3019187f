#pragma once

#include "engine/engine.h"
#include "tables/platform_records.h"
#include "ui/dynamic_grid.h"

namespace cardhall {

// One level, with what it asks for and what it gives.
class PlayerLevelItem : public Component {
public:
    void Init(const g_player_level& row, int currentLevel);

private:
    Ref<Node> Back = Bind("Back");
    Ref<Text> Level = Bind("Level"), Exp = Bind("Exp"), Reward = Bind("Reward");
};

// The profile's list of all levels.
class UIPlayerLevel : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClickClose();

    Ref<UIDynamicGrid> Grid = Bind("Grid");
    Ref<PlayerLevelItem> Item = Bind("Item");
};

}  // namespace cardhall
