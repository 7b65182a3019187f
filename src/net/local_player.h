#pragma once

#include "engine/services.h"
#include "protocol/platform.h"
#include "tables/keys.h"

namespace cardhall {

// The two values of `GameType` that name no game.
constexpr E_g_game_type kBeforeLogin{UINT8_MAX};
constexpr E_g_game_type kInLobby{0};

// What the network and the tables need of the logged-in player. The lobby's PlatformManager is the one
// implementation, and alone writes the state.
class LocalPlayer : public Singleton<LocalPlayer> {
public:
    // As the last login reply had it, kept current by the platform pushes. Empty before the first login.
    cs_pt_player_state Ps;
    // From a login reply until the connection is gone.
    bool IsLogined = false;
    // The screen that is open. The lobby and each table set it when they are created.
    E_g_game_type GameType = kBeforeLogin;
    // The real time at which the last emoji was sent.
    double EmojiTime = 0;

    uint32_t playerID() const { return Ps.player_info.id; }
    // Seconds since 1970-01-01 UTC on the server's clock.
    virtual double ServerTs() const = 0;

    virtual void SetPlayerState(const cs_pt_player_state& state) = 0;
    virtual void Disconnection() = 0;

protected:
    ~LocalPlayer() = default;
};

inline LocalPlayer& Me() {
    return LocalPlayer::Instance();
}

}  // namespace cardhall
