#pragma once

#include "engine/engine.h"
#include "protocol/platform.h"
#include "tables/platform_records.h"

namespace cardhall {

// One invitation milestone. While its reward is due it blinks, and a click claims it.
class UIShareItem : public Component {
public:
    void Init(const g_invite& row);

private:
    void Claim(uint8_t id);

    Ref<Text> CurNum = Bind("CurNum");
    Ref<Text> TotalNum = Bind("TotalNum");
    Ref<Text> Count = Bind("Count");
    Ref<Image> Flag = Bind("Flag");
    Ref<Image> Back = Bind("Back");
    Ref<Image> Icon = Bind("Icon");
    Ref<Image> CanGet = Bind("CanGet");
    Ref<Node> DongGet = Bind("DongGet");
    Ref<Node> Getted = Bind("Getted");
    Task _sequence;
};

// Invitation codes and their milestones, the daily share, and the partner page.
class UIShare : public Component {
private:
    void OnCreate() override;
    void BindTabs();
    void FillPage();
    void FillMilestones();
    void ShowOtherCode();
    void SubmitCode();
    void OnVerdict(const cs_com_error& verdict);

    Ref<Image> Slider = Bind("Slider");
    Ref<Text> PeopleCurCount = Bind("PeopleCurCount");
    Ref<Text> PeopleTotalCount = Bind("PeopleTotalCount");
    Ref<Text> InvideCode = Bind("InvideCode");
    Ref<Text> InvideDesc = Bind("InvideDesc");
    Ref<Text> OtherCode = Bind("OtherCode");
    Ref<Node> InputBtn = Bind("InputBtn");
    Ref<Node> InputCodeText = Bind("InputCodeText");
    Ref<Node> Parent = Bind("Parent");
    Ref<UIShareItem> Item = Bind("Item");
    Ref<Node> InputTip = Bind("InputTip");
    Ref<InputField> CodeField = Bind("InputField");
};

}  // namespace cardhall
