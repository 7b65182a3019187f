#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "standin/account.h"
#include "standin/clock.h"
#include "standin/dice.h"
#include "standin/faults.h"
#include "standin/request.h"
#include "standin/service.h"
#include "standin/web.h"
#include "tables/table_set.h"

namespace cardhall::standin {

// What a web login says about who is there: the device of a guest, a social user id, or a test name.
struct Identity {
    cs_pt_login_type type = cs_pt_login_type::tourist;
    std::string key;

    auto operator<=>(const Identity&) const = default;
};

// Plays the game server's part for running and testing the client: play money, all state in memory.
// It knows no sockets and no real clock. It keeps the accounts and the connections itself, and leaves every
// request but the login and the heartbeat to its services.
class Server {
public:
    // `assets` is the folder of built assets: the server reads the same tables as the client.
    Server(uint64_t seed, const std::filesystem::path& assets);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    const TableSet Tables;
    standin::Clock Clock;
    standin::Dice Dice;
    standin::Faults Faults;

    void Advance(double seconds);
    std::shared_ptr<Connection> Connect();
    WebAnswer AnswerWeb(std::string_view path, std::string_view body);
    void Dispatch(Connection& link, const FrameView& frame);

    template <class S>
    void Add() {
        _services.push_back(std::make_unique<S>(*this));
    }

    template <class S>
    S& Get() {
        for (const auto& service : _services) {
            if (auto* wanted = dynamic_cast<S*>(service.get())) return *wanted;
        }
        throw std::logic_error("the server has no such service");
    }

    // Binds a request to `handler(Request&)`, or to `handler(Request&, const Body&)` when it has a body.
    template <class Handler>
    void On(FrameCodes codes, Handler handler) {
        Bind(codes, std::function(std::move(handler)));
    }

    // The same for a member function: `On(cs_pt_request_type::sign, this, &Rewards::Sign)`.
    template <class S, class... Body>
    void On(FrameCodes codes, S* service, void (S::*handler)(Request&, Body...)) {
        On(codes, [=](Request& request, Body... body) { (service->*handler)(request, body...); });
    }

    // Found again, or opened now.
    Account& AccountOf(const Identity& who);
    Account* FindAccount(uint32_t playerId);
    // In order of opening.
    const std::vector<std::unique_ptr<Account>>& Accounts() const { return _accounts; }

    // The game type and room type of the table that seats this player; zeros if none does.
    cs_com_uint8_double SeatOf(const Account& account) const;

    // No player or robot has this id yet.
    uint32_t NewPlayerId() { return ++_lastPlayerId; }
    // For a mail, a bag entry, an order or a notice.
    uint32_t NewGuid() { return ++_lastGuid; }
    int Setting(E_g_global_var id) const { return Tables.GlobalVarTable.GetVarInt(id); }
    // From the last midnight in India to the next.
    cs_com_timer Today() const;

    // What tests need, beside `Faults`.
    struct ReceivedFrame {
        FrameCodes codes;
        Bytes body;
    };

    // The account that logged in last.
    Account& Player();
    void CutLinks();
    void ReleaseHeld();
    // Sends these bytes, whatever they are, on every connection.
    void Inject(ByteSpan bytes);
    // The bodies of these requests, oldest first. Kept only while `Recording`.
    std::vector<Bytes> Bodies(FrameCodes codes) const;

    bool Recording = false;
    std::vector<ReceivedFrame> Received;

private:
    void Bind(FrameCodes codes, std::function<void(Request&)> handler);

    template <class Body>
    void Bind(FrameCodes codes, std::function<void(Request&, const Body&)> handler) {
        Bind(codes, std::function<void(Request&)>([handler](Request& request) {
                 if (Body body; request.Read(body)) handler(request, body);
             }));
    }

    void LogIn(Connection& link, const FrameView& frame);
    void LogOut(Connection& link);

    WebDesk _web;
    std::vector<std::unique_ptr<Account>> _accounts;
    std::map<Identity, Account*> _identities;
    std::vector<std::shared_ptr<Connection>> _connections;
    std::map<FrameCodes, std::function<void(Request&)>> _handlers;
    std::vector<std::unique_ptr<Service>> _services;
    Account* _lastLogin = nullptr;
    uint32_t _lastPlayerId = 48209;
    uint32_t _lastGuid = 0;
};

}  // namespace cardhall::standin
