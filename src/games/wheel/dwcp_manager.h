#pragma once

#include "engine/services.h"
#include "protocol/wheel.h"
#include "tablegame/common_manager.h"
#include "tables/game_records.h"

namespace cardhall {

// Joins a room of the animal wheel and passes its one push on as an event. The round itself is held by the
// wheel's screen. There are no seats, and so no chat or emoji.
class DwcpManager : public CommonManager, public Singleton<DwcpManager> {
public:
    DwcpManager();

    // Room 0 is no room: nothing happens.
    void JoinRoom(uint8_t roomid, std::function<void()> call = {});
    // Null if the room has no row.
    const g_dwcp_room_type* GetRoomInfo() const;

    const cs_com_player_info* GetComPlayer(uint32_t) const override { return nullptr; }
    UICommonPlayer* getCommonPlayer(uint32_t) const override { return nullptr; }

    // The room joined last.
    uint8_t RoomID = 0;
    // While the screen plays a spin.
    bool IsAuditing = false;

private:
    void RegistPush() override;
    void ExcutePush(CommonPush push) override;
    void OnDwcpBetInfo(const cs_dwcp_info& info);
};

}  // namespace cardhall
