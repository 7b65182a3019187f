#pragma once

#include "games/teenpatti/ui_teen_patti_player.h"
#include "protocol/teen_patti.h"
#include "tablegame/room_manager.h"
#include "tables/game_records.h"

namespace cardhall {

// The Teen Patti room that the player sits in. Each push changes the model and the seats, and is then
// announced as the event of the same name.
class TeenPattiManager : public RoomModel<cs_game_tp_room_player, UITeenPattiPlayer>,
                         public Singleton<TeenPattiManager> {
public:
    TeenPattiManager();

    cs_game_tp_room_state Status{};
    // 0 for nobody.
    uint32_t Banker_id = 0, Cur_bet_Player_id = 0;
    uint64_t Total_bet_num = 0;
    // The last bet, and whether its bettor had seen their cards.
    uint32_t Cur_bet_num = 0;
    bool Is_look = false;

    void ClearRoom() override;

    // Null for a room type that the tables don't know.
    const g_tp_room_type* RoomRow() const;
    bool IsFriendRoom() const { return roomId == E_g_tp_room_type::friend_room; }
    int ActiveCount() const;
    // The nearest active player against the order of play; that player themselves if there is no other.
    RecordPtr ActivePlayerBefore(int pos) const;

    void PlayCardStateAudio(uint32_t playerId, uint8_t handType) const;
    // The settlement's bonus, once.
    uint64_t GetBoundMoney() { return std::exchange(_boundMoney, 0); }
    // The last card has been dealt: everyone in the round is blind.
    void OnSendCardUpdate();

private:
    void RegistPush() override;
    void ExcutePush(CommonPush push) override;

    void InitRoomInfo(const cs_game_tp_room_info& room);
    void OnPlayerUpdate(const cs_game_tp_room_player& player);
    void OnRoomStateUpdate(const cs_com_uint8& state);
    void OnSendCard(const cs_game_tp_card_list& hand);
    void OnBetPlayerUpdate(const cs_com_uint32& bettor);
    void OnBetInfoUpdate(const cs_game_tp_bet_info& bet);
    void OnLeaveRoom(const cs_com_uint32_double& leave);
    void OnChangeRoom(const cs_com_error& result);
    void OnUpdatePlayerStatus(const cs_com_update_player_game_status& update);
    void OnBankerChanged(const cs_game_tp_change_banker& change);
    void OnCardStateUpdate(const cs_com_uint32_double& update);
    void OnGoldUpdate(const cs_com_uint32_double& update);
    void OnAuditUpdate(const cs_game_tp_audit& audit);

    void BookBet(const cs_game_tp_bet_info& bet);
    void ChangePlayerBetState(const cs_game_tp_room_player& bettor);
    void PlayBetVoice(const cs_game_tp_room_player& bettor, bool isDouble) const;

    uint64_t _boundMoney = 0;
};

}  // namespace cardhall
