#pragma once

#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/services.h"
#include "net/login_records.h"

namespace cardhall {

struct AccessToken;
struct WebResponse;

// Turns a choice of login into a logged-in game connection, and logs in again on every new connection.
// A login has two phases: a record posted over HTTP buys a session, and the session, sent over the game
// connection, buys the player's state. Neither record nor session is ever logged.
class NetLoginManager : public Component, public Singleton<NetLoginManager> {
public:
    // The preference that holds the type of the last login.
    static constexpr const char* kLoginTypeKey = "loginType";

    // Also stores the type, for the next start.
    void Login(cs_pt_login_type type);
    // Begins a login, in place of any that is under way.
    void LoginServer(std::string path, std::string json);
    // Forgets who was logged in.
    void ClearloginData();

    // Whether the current connection is logged in.
    bool LoginSuccess() const { return _loginSuccess; }

    // The network manager reports a new connection, or the end of one.
    void ReloginServer();
    void Disconnection();

    // Once set, coming back from the background keeps the connection. The store and the share dialog set it.
    bool DontDisConn = false;

private:
    void OnPause(bool paused) override;

    void LoginByFacebook(const AccessToken& token);
    void Login(LoginData record);
    void StartLogin(std::string path);
    void StopRelogin();
    Routine FetchSession();
    void OnWebAnswer(const WebResponse& answer);
    void LoginGameServer(const std::string& session);
    void OnPlayerState(const cs_pt_player_state& state);
    void CheckInto(const cs_pt_player_state& state);
    void EndLogin();
    void FailLogin();

    // A login has completed since the start or the last logout, so the next one is a relogin.
    bool _isLogined = false;
    bool _loginSuccess = false;
    bool _isLogining = false;
    std::string _loginData;
    // The path of the login that has not ended yet. One that was cut off starts again from here.
    std::string _unfinishedPath;
    Task _webPhase;
    Task _replyTimeout;
};

}  // namespace cardhall
