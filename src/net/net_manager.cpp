/*
 * Steps the game connection through its states, frame by frame. While connected, Pump moves data
 * both ways; a break or a failed attempt sets _isNeedReconnect, and OnFrame answers it with
 * CheckCounnect once the wait is over. That discards the old client and then connects again, asks
 * the player, or stays idle after a logout. When Connect succeeds, it hands over to the login
 * manager, whose success in turn lets pushes through.
 */
#include "net/net_manager.h"

#include "core/event_manager.h"
#include "core/game_define.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "net/client.h"
#include "net/local_player.h"
#include "net/net_login_manager.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

// What a frame counts towards the connect time-out, however long it really took.
constexpr float kConnectStep = 0.033f;
// A server that accepts connections only to close them is not asked more often than this.
constexpr double kSecondsBetweenReconnects = 1;

}  // namespace

NetManager::NetManager() : _client(NewClient()) {}

std::shared_ptr<Client> NetManager::NewClient() {
    return std::make_shared<Client>([this](const FrameView& frame) { ExcusePush(frame); });
}

void NetManager::OnDestroy() {
    Log::Info("Close Connection!");
    _client->Close();
}

void NetManager::Queue(Packet packet) {
    // A request made when the manager does not exist is dropped. One made before the connection is
    // up stays queued in the current client.
    if (Exists()) Instance()._client->SendPacket(std::move(packet));
}

bool NetManager::Connected() const {
    return _client->IsOk();
}

bool NetManager::CanConnect() const {
    return _state == ConnectionState::NotConnect || _state == ConnectionState::ConnectOvertime;
}

void NetManager::OnFrame() {
    if (_state == ConnectionState::Connected) Pump();
    if (_isNeedReconnect && _canConnect && Clock::Real() >= _reconnectAt) CheckCounnect();
}

// What the frame's routines and timers asked for leaves with the frame, not with the next one.
void NetManager::OnFrameEnd() {
    if (_state == ConnectionState::Connected) Pump(false);
}

void NetManager::Pump(bool receive) {
    // This copy keeps the client alive while its callbacks run. If _client differs afterwards, a
    // callback has replaced it, and a false result belongs to the old connection and must not mark
    // the new one as lost.
    const std::shared_ptr<Client> client = _client;
    try {
        if (((!receive || client->Receive()) && client->Send()) || client != _client) return;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        // An exception from a callback costs the connection as a break does, but Net_Disconnect is
        // not sent.
        OnConnectionLost();
        return;
    }
    OnConnectionLost();
    EventManager::Notify(SCEvent::Net_Disconnect);
}

void NetManager::OnConnectionLost() {
    _state = ConnectionState::NotConnect;
    _isNeedReconnect = true;
    // A first loss at 10.0 is replaced at once and sets the earliest next time to 11.0; another
    // loss at 10.3 then waits until 11.0 and moves that time to 12.0.
    _reconnectAt = std::max(Clock::Real(), _earliestNextReconnect);
    _earliestNextReconnect = _reconnectAt + kSecondsBetweenReconnects;
}

void NetManager::BeginConnect() {
    Log::Info("connection state: {}", static_cast<int>(_state));
    if (!CanConnect()) return;
    // A client serves one connection, and this one may not have been cleared away yet.
    if (std::exchange(_isNeedReconnect, false)) Disconnect();

    UIManager::Instance().ShowConnection();
    _state = ConnectionState::Connecting;
    _connect = Start(this, Connect());
}

Routine NetManager::Connect() {
    const GameDefine& game = GameDefine::Instance();
    Log::Info("connect: {0} {1}", game.SERVER_ADDR, game.GAME_PORT);
    _client->StartConnect(Stage::Current().platform().Connect(game.SERVER_ADDR, game.GAME_PORT));
    Log::Info("couroutine start connect");

    for (float timer = 0; _client->IsConnecting();) {
        // With a limit of 1, the 31st pass gives up, at 1.023, whatever the frame rate.
        timer += kConnectStep;
        if (timer > game.CONNECT_OVERTIME_TIME) {
            Log::Info("connect overtime!");
            _state = ConnectionState::ConnectOvertime;
            _isNeedReconnect = true;
            co_return;
        }
        co_await NextFrame();
    }
    if (!Connected()) {
        Log::Info("connection failed ~~~~ ");
        // The state stays Connecting, so BeginConnect does nothing until CheckCounnect has called
        // Disconnect.
        _isNeedReconnect = true;
        co_return;
    }

    Log::Info("connect ok");
    UIManager::Instance().ForceHideConnection();
    _reconnectCount = 0;
    // Set before the relogin, because FetchSession waits for this state.
    _state = ConnectionState::Connected;
    NetLoginManager::Instance().ReloginServer();
}

void NetManager::CheckCounnect() {
    Log::Info("check CheckCounnect");
    // Clears _isNeedReconnect, so the next frame does not come here again, and resets the state so
    // that BeginConnect will act.
    Disconnect();
    if (GameDefine::Instance().PLATFORM_LOGOUT) {
        UIManager::Instance().ForceHideConnection();
    } else if (++_reconnectCount <= GameDefine::Instance().RECONNECT_COUNT) {
        BeginConnect();
    } else {
        AskToRetry();
    }
}

void NetManager::AskToRetry() {
    // Holds back OnFrame's reconnects until the player has answered.
    _canConnect = false;
    _reconnectCount = 0;
    UIManager::Instance().ForceHideConnection();
    UIManager::Instance().ShowMessage("connect_faild", {this, &NetManager::OnRetryAnswer});
}

void NetManager::OnRetryAnswer(bool retry) {
    if (!retry) return Stage::Current().Quit();
    BeginConnect();
    _canConnect = true;
}

void NetManager::Disconnect() {
    // The routine works on _client, so it is stopped before that client is closed and replaced.
    _connect.Stop();
    _client->Close();
    _client = NewClient();
    _state = ConnectionState::NotConnect;
    _isNeedReconnect = false;
    Log::Info("disconnect finally!");
    Me().Disconnection();
    NetLoginManager::Instance().Disconnection();
}

void NetManager::Reconnect() {
    // Connects at once, without the wait between reconnects and without counting as an attempt.
    Disconnect();
    BeginConnect();
}

void NetManager::CloseConnect() {
    _client->Close();
}

void NetManager::RegistPush(cs_com_parent_protocol_type main, PushHandler handler) {
    _push[ToByte(main)] = std::move(handler);
}

void NetManager::RemovePush(cs_com_parent_protocol_type main) {
    _push.erase(ToByte(main));
}

void NetManager::ExcusePush(const FrameView& frame) {
    // A push is about the player who logged in on this connection; before that, it is about nobody.
    if (!NetLoginManager::Instance().LoginSuccess()) return;
    const auto handler = _push.find(frame.codes.main);
    // The handler gets the child code and the raw body; a push of a family without a handler is
    // ignored.
    if (handler != _push.end()) handler->second(frame.codes.child, frame.body);
}

}  // namespace cardhall
