#pragma once

#include "games/teenpatti/versus_view.h"

namespace cardhall {

// A side show as each player sees it: a question with a countdown for the one who is asked, a line of waiting
// for the others, and then the refusal or the comparison.
class UITeenPattiSidePanel : public Component {
public:
    // `players` are the one who asks and the one who is asked. With no `seconds`, the full time is left.
    void OnSideShowRequest(const cs_com_uint32_double& players, int seconds = 0);
    void Hide();

private:
    void OnCreate() override;
    void PlayRequestAnim(int seconds);
    void SendSideRequest(bool accepts);
    void OnSideShowResult(const cs_game_tp_side_result& result);

    Ref<Node> Body = Bind("Body"), SideShow = Bind("SideShow"), WaitObj = Bind("WaitObj"),
              Anim = Bind("Anim");
    Ref<Text> WaitLabel = Bind("WaitLabel"), SideNameLabel = Bind("SideNameLabel");
    Ref<Text> SideTipLabel = Bind("SideTipLabel"), TimeLabel = Bind("TimeLabel");
    Ref<Picture> Icon = Bind("SideShow/Icon");
    Ref<Button> AgreeBtn = Bind("AgreeBtn"), UnAgreeBtn = Bind("UnAgreeBtn");
    Ref<VersusView> Result = Bind("Result");
    Task _requestAnim, _hideSideLable;
};

}  // namespace cardhall
