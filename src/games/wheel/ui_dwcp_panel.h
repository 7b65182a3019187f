#pragma once

#include <map>

#include "games/wheel/ui_dwcp_result.h"
#include "net/server_timer.h"

namespace cardhall {

// The animal wheel's screen. While the countdown runs the player stakes chips on the sectors and confirms
// them; then the needle spins to the winner. It is empty until the first room information arrives.
class UIDwcpPanel : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    // The room and its rounds.
    void OnDwcpInfo(const cs_dwcp_info& info);
    void OnRestConnect();
    void OnClickClose();
    void InitPanel();
    void LayOutWheel();
    void InitGame(const cs_dwcp_info& info);
    void StartSpin(const cs_dwcp_info& info);
    void EndSpin();
    void StopSpin();

    // The stakes.
    void InitBetBtn(uint32_t bet, uint32_t defaultbet);
    void PlayBetSelect(const Ref<Button>& chip, uint32_t bet);
    void InitBetList(const cs_dwcp_info& info);
    void ClearRoom();
    uint64_t GetBetTotal() const;
    // The gold less the pending stakes.
    uint64_t CurMoney() const;
    bool CanBet(uint64_t value) const { return CurMoney() >= value; }
    void SetMoney();
    void InitOkAndInitBtn(bool flag);
    void InitBottomBts();
    void OnClickMiddleItem(uint8_t id);
    void OnClickOk();
    void OnClickInit();

    Ref<Picture> Icon = Bind("Player/Icon");
    Ref<Text> Name = Bind("Name"), Money = Bind("Money"), GameRoomID = Bind("GameRoomID"),
              TimeLabel = Bind("TimeLabel");
    Ref<Node> ResultAnim = Bind("ResultAnim"), RecordObj = Bind("RecordObj");
    Ref<Button> ReturnBtn = Bind("ReturnBtn"), InitBtn = Bind("InitBtn"), OkBtn = Bind("OkBtn");
    Ref<Button> HelpBtn = Bind("HelpBtn"), ListBtn = Bind("ListBtn"), MoneyItem = Bind("MoneyItem");
    Ref<Node> MiddleParent = Bind("MiddleParent"), MoneyParent = Bind("MoneyParent");
    Ref<Node> RedParent = Bind("RedParent"), BlueParent = Bind("BlueParent");
    Ref<UIMiddleItem> MiddleItem = Bind("MiddleItem");
    Ref<UIDwcpItem> TileItem = Bind("TileItem");
    Ref<UIDwcpResultAndHelp> ResultAndHelp = Bind("ResultAndHelp");
    Ref<UIDwcpErrorTip> ErrorTip = Bind("ErrorTip");

    // The tiles: the red classes, then the blue.
    std::vector<Ref<UIDwcpItem>> _dwcpDic;
    // The sectors, clockwise.
    std::vector<Ref<UIMiddleItem>> _middleDic;
    // The chips by value.
    std::map<uint32_t, Ref<Button>> _disButtons;

    std::optional<cs_dwcp_info> _info;
    g_dwcp_room_type _roomInfo;
    // The chosen chip and its value.
    Ref<Button> _beforeBetObj;
    uint32_t _betNum = 0;
    // Only while bets are taken.
    std::optional<ServerTimer> _st;
    // The real time before which the countdown does not tick again.
    double _resultTime = 0;
    Task _resultAnim;
    // The round whose spin plays or has played to its end: each round is spun and shown once.
    std::optional<uint64_t> _spunRound;
};

}  // namespace cardhall
