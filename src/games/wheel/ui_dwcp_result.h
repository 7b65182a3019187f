#pragma once

#include "games/wheel/widgets.h"

namespace cardhall {

// What one class brought, on the win face.
class UIWinItem : public Component {
public:
    // `dBet` is null for a class that the player did not back.
    void Init(const g_dwcp_bet_class& gBet, const cs_dwcp_bet* dBet);

private:
    Ref<ClassPicture> Medal = Bind("Medal");
    Ref<Text> win = Bind("win"), lose = Bind("lose");
};

// The wheel's popup, with three faces: a round won, a round lost, and the rules.
class UIDwcpResultAndHelp : public Component {
public:
    void OpenResult(const cs_dwcp_info& info);
    void OpenHelp();

private:
    void OnCreate() override;
    void ShowFace(const Ref<Node>& face, std::string_view titleKey);
    void ShowWin(const cs_dwcp_info& info, uint64_t winNum);
    void ShowLose(const cs_dwcp_info& info);
    void OnClickClose();

    Ref<Node> CloseBtn = Bind("CloseBtn"), LoseCountinueBtn = Bind("LoseCountinueBtn");
    Ref<Text> Title = Bind("Title"), RoomID = Bind("RoomID"), WinnerLabel = Bind("WinnerLabel");
    Ref<Node> Winner = Bind("Winner"), Lose = Bind("Lose"), Help = Bind("Help"),
              WinParent = Bind("WinParent");
    Ref<ClassPicture> WinPrize = Bind("WinPrize"), LosePrize = Bind("LosePrize");
    Ref<UIWinItem> WinItem = Bind("WinItem");
};

}  // namespace cardhall
