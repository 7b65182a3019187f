#pragma once

#include <map>

#include "core/sc_event.h"
#include "net/local_player.h"
#include "net/server_timer.h"
#include "tablegame/common_manager.h"

namespace cardhall {

// Owns the logged-in player's state. The platform pushes edit it and raise the matching event; screens only
// read it. It also runs the heartbeat, and turns the day when the server has not yet.
class PlatformManager : public CommonManager, public LocalPlayer {
public:
    static PlatformManager& Instance() { return static_cast<PlatformManager&>(Me()); }

    PlatformManager() : CommonManager(cs_com_parent_protocol_type::platform_push) {}

    ServerTimer FreeGuaGuaTimer;
    ServerTimer AdsTimer;
    // The lobby's last tab.
    E_g_game_type MainToggleType{};

    double ServerTs() const override;
    void SetPlayerState(const cs_pt_player_state& state) override;
    void Disconnection() override;

    // How often a scrolling notice has played in this run; the counts outlive the marquees.
    void AddRollNotice(uint32_t id) { ++_rollNoticeCount[id]; }
    int GetRollNotice(uint32_t id) const;

    const cs_com_player_info* GetComPlayer(uint32_t) const override { return nullptr; }
    UICommonPlayer* getCommonPlayer(uint32_t) const override { return nullptr; }

private:
    enum class HartStatus { None, Wait, Pong };
    static constexpr double HARTTIME = 15;

    void OnFrame() override;
    void ExcutePush(CommonPush push) override;

    void CheckPingPong();
    void SendHart();
    void CheckDay();

    void RegistPush() override;
    void RegistBalancePushes();
    void RegistMailAndBagPushes();
    void RegistRewardPushes();
    void RegistDailyPushes();
    void RegistOrderPushes();
    // Binds a push that edits the state and then raises an event with its message.
    template <class Edit>
    void Apply(cs_pt_push_type child, SCEvent event, Edit edit);

    bool _hasState = false;
    // The real time at which the state, and so `Ps.ts`, arrived.
    double _clientTs = 0;
    std::map<uint32_t, int> _rollNoticeCount;
    HartStatus _hartStatus = HartStatus::None;
    // On the wall clock, which goes on while the device sleeps.
    double _lastPontTime = 0;
};

}  // namespace cardhall
