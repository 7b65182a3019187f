#pragma once

#include <map>
#include <memory>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/services.h"
#include "net/packet.h"

namespace cardhall {

class Client;

enum class ConnectionState { NotConnect, ConnectOvertime, Connecting, Connected };

// The owner of the game connection. It connects, pumps frames once a frame, hands each push to the manager
// of its family, and reconnects after any break; every new connection is followed by a relogin.
class NetManager : public Component, public Singleton<NetManager> {
public:
    // A request is its child code, a body if it has one, and what becomes of the reply:
    //
    //     NetManager::SendPlatform(cs_pt_request_type::sign, Awaited(this, [this] { ShowEffect(); }));
    //     NetManager::SendPlatform(cs_pt_request_type::get_game_info, Awaited(this,
    //     &UIPlayerInfo::OnGameInfo)); NetManager::SendRummy(cs_rummy_request_type::draw, cs_com_uint8{.value
    //     = pile}, Awaited());
    //
    // What is still queued or unanswered when the connection breaks is lost.
    static void SendPlatform(cs_pt_request_type child, auto... rest) { Send(child, std::move(rest)...); }
    static void SendTeenPatti(cs_game_tp_request_type child, auto... rest) {
        Send(child, std::move(rest)...);
    }
    static void SendDwcpGame(cs_game_dwcp_request_type child, auto... rest) {
        Send(child, std::move(rest)...);
    }
    static void SendRummy(cs_rummy_request_type child, auto... rest) { Send(child, std::move(rest)...); }
    static void SendAb(cs_ab_request_type child, auto... rest) { Send(child, std::move(rest)...); }
    static void SendPoker(cs_poker_request_type child, auto... rest) { Send(child, std::move(rest)...); }

    // The same for code that serves several families.
    static void Send(FrameCodes request, Reply reply = {}) { Queue({request, {}, std::move(reply)}); }

    template <class Body>
    static void Send(FrameCodes request, const Message<Body>& body, Reply reply = {}) {
        Queue({request, Encode(static_cast<const Body&>(body)), std::move(reply)});
    }

    NetManager();

    // Does nothing while connecting or connected.
    void BeginConnect();
    void Disconnect();
    // Drops the connection and makes a new one.
    void Reconnect();
    // Closes the connection; the next frame notices, as it would any break.
    void CloseConnect();

    bool Connected() const;
    ConnectionState State() const { return _state; }
    bool CanConnect() const;

    using PushHandler = std::function<void(uint8_t child, ByteSpan payload)>;
    void RegistPush(cs_com_parent_protocol_type main, PushHandler handler);
    void RemovePush(cs_com_parent_protocol_type main);

private:
    static void Queue(Packet packet);

    void OnFrame() override;
    void OnFrameEnd() override;
    void OnDestroy() override;

    std::shared_ptr<Client> NewClient();
    Routine Connect();
    // Reads what has come, unless told not to, and sends what is queued.
    void Pump(bool receive = true);
    void OnConnectionLost();
    void CheckCounnect();
    void AskToRetry();
    void OnRetryAnswer(bool retry);
    void ExcusePush(const FrameView& frame);

    // Shared, because a callback may replace the client that is calling it.
    std::shared_ptr<Client> _client;
    ConnectionState _state = ConnectionState::NotConnect;
    std::map<uint8_t, PushHandler> _push;
    Task _connect;
    int _reconnectCount = 0;
    bool _isNeedReconnect = false;
    // False while the retry-or-quit message is open.
    bool _canConnect = true;
    // The real time before which a lost connection is not replaced.
    double _reconnectAt = 0;
    double _earliestNextReconnect = 0;
};

}  // namespace cardhall
