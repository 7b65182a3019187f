#pragma once

#include "core/callback.h"
#include "engine/engine.h"
#include "tables/platform_records.h"

namespace cardhall {

// One day of the sign-in, with its reward.
class UISignItem : public Component {
public:
    // `today` and `place` count from 1. `signedHere` runs when a sign through this cell has been answered.
    void Init(const g_sign_in& row, int today, int place, Callback<> signedHere);

private:
    void OnClickItem();

    Ref<Text> Name = Bind("Name");
    Ref<Text> Count = Bind("Count");
    Ref<Image> Icon = Bind("Icon");
    Ref<Node> Shark = Bind("Shark");
    Ref<Node> Today = Bind("Today");

    bool _canSign = false;
    Callback<> _signedHere;
};

// The daily sign-in, over the lobby: a cell for each day of a run, and a popup with the day's reward.
class UISign : public Component {
private:
    void OnCreate() override;
    void InitSign();
    void ShowEffect(const g_sign_in& row);

    std::vector<Ref<UISignItem>> Items = Bind("Items");
    Ref<Button> SignBtn = Bind("SignBtn");
    Ref<Node> SignResult = Bind("SignResult");
    Ref<Text> Count = Bind("SignResult/Count");
    Ref<Image> ResultIcon = Bind("ResultIcon");
};

}  // namespace cardhall
