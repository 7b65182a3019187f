/*
 * Carries a login from the chosen account to the open table or lobby, and repeats it when the
 * connection changes. LoginServer stores the record in _loginData and the path in _unfinishedPath,
 * then asks for a connection; FetchSession waits for that connection before it posts. A good
 * answer passes through LoginGameServer and OnPlayerState to CheckInto, while a bad one ends in
 * FailLogin. A break stops the running tasks but keeps record and path, so that ReloginServer can
 * start again from them.
 */
#include "net/net_login_manager.h"

#include "core/event_manager.h"
#include "core/facebook_sdk.h"
#include "core/game_define.h"
#include "core/web_requests.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "net/games.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "ui/ui_manager.h"
#include "ui/version_gate.h"

namespace cardhall {
namespace {

// No answer that holds a session is this short.
constexpr size_t kTooShortAnswer = 30;
// The heartbeat watches a connection only once it is logged in.
constexpr float kLoginReplySeconds = 15;

int GetPlatform() {
    return Stage::Current().platform().PlatformName() == "Android" ? 1 : 0;
}

// Takes the player to the table that still seats them, or else to the lobby.
void IntoGame(const cs_com_uint8_double& seat) {
    const GameEntry* game = FindGame(E_g_game_type{seat.value1});
    // A room of 0 means no seat, so the player goes to the lobby even if the game is known.
    if (!game || seat.value2 == 0) return ReturnToLobby();

    // A table that is still open stays as it is and is only told of the new connection; no join
    // request is sent.
    if (UIManager::Instance().GetPanel(game->panel)) {
        EventManager::Notify(SCEvent::Rest_connect);
        return;
    }
    // Set before the join, because a refusal returns the player to the lobby only if GameType is
    // not kInLobby.
    Me().GameType = game->type;
    game->JoinRoom(seat.value2, [panel = game->panel] { OpenTable(panel); });
}

}  // namespace

void NetLoginManager::Login(cs_pt_login_type type) {
    GameDefine::Instance().LoginType = type;
    Stage::Current().preferences().SetInt(kLoginTypeKey, ToByte(type));

    if (type == cs_pt_login_type::tourist) {
        Login({.device_id = Stage::Current().platform().DeviceId(), .type = type});
    } else if (type == cs_pt_login_type::facebook && FaceBookSDK::Exists()) {
        FaceBookSDK& sdk = FaceBookSDK::Instance();
        if (const auto token = sdk.CurrentToken()) return LoginByFacebook(*token);
        sdk.LoginFaceBook({this, [this](bool ok, const AccessToken& token) {
                               if (ok) return LoginByFacebook(token);
                               // The stored record is dropped only if no login is unfinished and
                               // none has completed; otherwise a relogin still needs it.
                               if (_unfinishedPath.empty() && !_isLogined) _loginData.clear();
                               Log::Error("login in facebook failed");
                           }});
    }
}

void NetLoginManager::LoginByFacebook(const AccessToken& token) {
    GameDefine::Instance().Facebook_userID = token.userId;
    GameDefine::Instance().Facebook_tokern = token.token;
    Log::Info("facebook  user id >>>>>>>{}", token.userId);
    Login({.user_id = token.userId, .token = token.token, .type = cs_pt_login_type::facebook});
}

void NetLoginManager::Login(LoginData record) {
    record.channel = std::to_string(GetPlatform());
    LoginServer("login", ToJson(record));
}

void NetLoginManager::LoginServer(std::string path, std::string json) {
    Log::Info("login server >> {}", path);
    // While this flag is set, the network manager does not replace a lost connection by itself.
    GameDefine::Instance().PLATFORM_LOGOUT = false;
    _loginData = std::move(json);
    // Comes before BeginConnect, which may clear away an old connection and so stop the phase just
    // started. The stored path then lets ReloginServer start it again.
    StartLogin(std::move(path));
    // After a logout nothing has replaced a connection that broke.
    NetManager::Instance().BeginConnect();
}

void NetLoginManager::ClearloginData() {
    EndLogin();
    _loginData.clear();
    _isLogined = _loginSuccess = false;
}

void NetLoginManager::ReloginServer() {
    Log::Info("relogin server");
    // A login that is already running needs no restart, since FetchSession itself waits for the
    // connection. An unfinished path comes before a plain relogin, so a login that was cut off
    // resumes as what it was.
    if (_isLogining) {
        Log::Info("is logining……");
    } else if (!_unfinishedPath.empty()) {
        StartLogin(_unfinishedPath);
    } else if (_isLogined) {
        Log::Info("do relogin");
        StartLogin("disconnect");
    }
}

void NetLoginManager::Disconnection() {
    // _isLogined and _unfinishedPath stay as they are, because ReloginServer chooses by them on
    // the next connection.
    _loginSuccess = false;
    StopRelogin();
}

void NetLoginManager::OnPause(bool paused) {
    if (paused) {
        Log::Info("切后台");
        // Stopping the web phase keeps its path, so coming back can post the record again, either
        // directly or after a reconnect.
        if (_webPhase.IsPlaying()) StopRelogin();
    } else if (_isLogined && !DontDisConn) {
        Log::Info("从后台切回来");
        NetManager::Instance().Reconnect();
    } else if (!_isLogining && !_unfinishedPath.empty()) {
        StartLogin(_unfinishedPath);
    }
}

void NetLoginManager::StartLogin(std::string path) {
    StopRelogin();
    if (_loginSuccess || _loginData.empty()) {
        Log::Info("logged in: {}, break", _loginSuccess);
        return;
    }
    // FetchSession reads the path and not a parameter, so the path has to be set before the
    // routine starts.
    _unfinishedPath = std::move(path);
    _isLogining = true;
    _webPhase = Start(this, FetchSession());
}

void NetLoginManager::StopRelogin() {
    _webPhase.Stop();
    _replyTimeout.Stop();
    _isLogining = false;
}

Routine NetLoginManager::FetchSession() {
    co_await Until([] { return NetManager::Instance().State() == ConnectionState::Connected; });
    Log::Info("string login");

    const SpinnerHold spinner;
    const std::string address = GameDefine::Instance().WebAddress(_unfinishedPath);
    const auto transfer = Util::Send(Util::WebRequestPost(address, _loginData));
    while (!transfer->Done()) co_await NextFrame();
    OnWebAnswer(transfer->Response());
}

void NetLoginManager::OnWebAnswer(const WebResponse& answer) {
    // The limit itself is too short: a body of 30 bytes fails and one of 31 goes on.
    if (!answer.Ok() || answer.body.size() <= kTooShortAnswer) {
        Log::Warning("{}", answer.Ok() ? "download handle is null or empty" : answer.Failure());
        return FailLogin();
    }
    // _isLogined tells which kind of answer this is: a first login brings a result and a session,
    // a relogin a version, a session and content.
    if (!_isLogined) {
        Log::Info("is logined false");
        const FirstLoginResult first = ReadFirstLoginResult(answer.body);
        return first.result == "ok" ? LoginGameServer(first.session) : FailLogin();
    }

    Log::Info("is loged true");
    const DisLoginResult again = ReadDisLoginResult(answer.body);
    // The version stays at its default of -1 if the answer could not be parsed.
    if (again.version < 0) return FailLogin();
    Log::Info("version:{}", again.version);
    // A version that is not admitted ends the login without the retry tip.
    return AdmitVersion(again.version, again.content) ? LoginGameServer(again.session) : EndLogin();
}

void NetLoginManager::LoginGameServer(const std::string& session) {
    if (session.empty()) return FailLogin();
    UIManager::Instance().ForceHideConnection();
    NetManager::SendPlatform(cs_pt_request_type::login, cs_pt_login{.session = session},
                             Awaited(this, &NetLoginManager::OnPlayerState));
    // Without a reply in time the connection is replaced. The path is still set at this point, so
    // the new connection starts the login over from the web phase.
    _replyTimeout = After(this, kLoginReplySeconds, [] { NetManager::Instance().Reconnect(); });
}

void NetLoginManager::OnPlayerState(const cs_pt_player_state& state) {
    if (state.error != 0) {
        Log::Warning("the server refused the login with error {}", state.error);
        return FailLogin();
    }
    // The state is stored first, so that the screens CheckInto opens find it.
    Me().SetPlayerState(state);
    CheckInto(state);
}

void NetLoginManager::CheckInto(const cs_pt_player_state& state) {
    EndLogin();
    // Pushes are dropped until this is set, so it comes before the player is taken to a screen.
    _loginSuccess = true;
    const bool again = std::exchange(_isLogined, true);
    IntoGame(state.room_info);
    if (again) EventManager::Notify(SCEvent::ReloginSuccess);
}

void NetLoginManager::EndLogin() {
    StopRelogin();
    _unfinishedPath.clear();
}

void NetLoginManager::FailLogin() {
    // The path is copied because EndLogin clears it. The record is read only when the retry runs,
    // and a retry does nothing if another login is already under way.
    const auto retry = [this, path = _unfinishedPath] {
        if (!_isLogining) LoginServer(path, _loginData);
    };
    EndLogin();
    UIManager::Instance().ShowTip("connect_faild", {this, retry});
}

}  // namespace cardhall
