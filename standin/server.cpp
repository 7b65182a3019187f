/*
 * Connects clients, accounts and services. Dispatch takes each frame from a connection: a login
 * trades a session for an account, and other requests go to the handler bound to their codes.
 * While a player is logged in, `link.Player` and `account->Link` point at each other, and LogIn
 * and LogOut keep the two in step. Time passes only through Advance, which also logs out closed
 * connections and starts new days, so it must be called regularly. Nothing here locks; threads
 * must take turns.
 */
#include "standin/server.h"

#include "engine/log.h"

namespace cardhall::standin {
namespace {

constexpr uint32_t kDay = 86400;
constexpr uint32_t kIndiaAheadOfUtc = 19800;
// 2026-01-01 06:00 UTC, until somebody sets the clock.
constexpr double kStartDate = 1767247200;

}  // namespace

Server::Server(uint64_t seed, const std::filesystem::path& assets)
    : Tables(TablesIn(assets / "Tables")), Dice(seed), _web(*this, ~seed) {
    Clock.Set(kStartDate);
    // Needs no code: Dispatch sends the empty reply.
    On(cs_pt_request_type::heartbeat, [](Request&) {});
    AddServices(*this);
}

Server::~Server() {
    for (const auto& link : _connections) link->Close();
}

void Server::Advance(double seconds) {
    for (const auto& link : _connections) {
        if (!link->IsOpen()) LogOut(*link);
    }
    // A connection with a player must stay, because `account->Link` is a plain pointer to it.
    std::erase_if(_connections, [](const auto& link) { return !link->IsOpen() && !link->Player; });

    Clock.Advance(seconds);
    const cs_com_timer today = Today();
    for (const auto& account : _accounts) {
        // Comparing the starts of the days means that a jump over several days calls StartDay
        // once.
        if (account->State.daily.timer.ts != today.ts) account->StartDay(today);
    }
}

cs_com_timer Server::Today() const {
    const uint32_t now = Clock.Stamp();
    // Shifts to Indian time to find the seconds since midnight there. At kStartDate they are
    // 41400, or 11:30, so `ts` is 1767205800, which is 18:30 UTC of the day before.
    return {.ts = now - (now + kIndiaAheadOfUtc) % kDay, .dur = kDay};
}

std::shared_ptr<Connection> Server::Connect() {
    return _connections.emplace_back(std::make_shared<Connection>(*this));
}

WebAnswer Server::AnswerWeb(std::string_view path, std::string_view body) {
    const auto forced = Faults.WebAnswers.find(std::string(path));
    return forced != Faults.WebAnswers.end() ? forced->second : _web.Answer(path, body);
}

// Emplacing keeps the first handler, so a second claim would be lost without the exception.
void Server::Bind(FrameCodes codes, std::function<void(Request&)> handler) {
    if (!_handlers.emplace(codes, std::move(handler)).second) {
        throw std::logic_error(fmt::format("request {}/{} is bound twice", codes.main, codes.child));
    }
}

void Server::Dispatch(Connection& link, const FrameView& frame) {
    // Comes before the recording, so a dropped request does not show up in `Received`.
    if (Faults.DropRequests.contains(frame.codes)) return;
    if (Recording) Received.push_back({frame.codes, Bytes(frame.body.begin(), frame.body.end())});

    if (frame.codes == cs_pt_request_type::login) return LogIn(link, frame);
    // Before a login no other request is accepted, and push codes are for the server to send.
    if (!link.Player || frame.codes.IsPush()) return link.Close();

    Request request(link, frame);
    const auto handler = _handlers.find(frame.codes);
    if (handler != _handlers.end()) {
        Log::Guarded("a server request", [&] {
            handler->second(request);
            request.Reply();
        });
    }
    // Counts only if nothing was sent above: for a request without a handler, or one whose handler
    // failed before it replied.
    request.Reply(cs_com_error_type::error);
}

void Server::LogIn(Connection& link, const FrameView& frame) {
    cs_pt_login login;
    Account* account = Decode(frame.body, login) ? _web.Redeem(login.session) : nullptr;
    if (!account) {
        link.Send(frame.codes,
                  Encode(cs_pt_player_state{.error = ToByte(cs_com_error_type::session_timeout)}));
        return;
    }

    // Frees the account this link had. A client that logs in again on the same link is thus not
    // taken for a second client below.
    LogOut(link);
    if (Connection* earlier = account->Link) {
        account->Push(cs_pt_push_type::error_push, cs_com_error{.type = cs_com_error_type::other_login_in});
        earlier->Close();
        // Done now rather than at the next Advance: the services hear of the disconnect before the
        // new login, and a later LogOut of the old link finds no player and cannot clear the new
        // `Link`.
        LogOut(*earlier);
    }

    account->State.ts = Clock.Stamp();
    account->State.room_info = SeatOf(*account);
    link.Player = _lastLogin = account;
    account->Link = &link;
    link.Send(frame.codes, Encode(account->State));
    // Cleared after the encoding, so the reply still carries the flag as it stood.
    account->State.is_first_login = false;
    for (const auto& service : _services) service->OnLogin(*account);
}

void Server::LogOut(Connection& link) {
    // Taking the player out first makes a second call harmless.
    Account* account = std::exchange(link.Player, nullptr);
    if (!account) return;
    account->Link = nullptr;
    for (const auto& service : _services) service->OnDisconnect(*account);
}

cs_com_uint8_double Server::SeatOf(const Account& account) const {
    for (const auto& service : _services) {
        if (const auto seat = service->SeatOf(account)) return *seat;
    }
    return {};
}

Account& Server::AccountOf(const Identity& who) {
    // A reference into the map: an unknown identity gets a null entry, which the assignment below
    // fills.
    Account*& account = _identities[who];
    if (!account) {
        // Accounts are held by pointer, so their addresses stay valid in `_identities` and
        // `_lastLogin` when the vector grows.
        account = _accounts.emplace_back(std::make_unique<Account>(*this, NewPlayerId())).get();
        account->Furnish(who);
        for (const auto& service : _services) service->OnAccountCreated(*account);
    }
    return *account;
}

Account* Server::FindAccount(uint32_t playerId) {
    for (const auto& account : _accounts) {
        if (account->Id() == playerId) return account.get();
    }
    return nullptr;
}

Account& Server::Player() {
    if (!_lastLogin) throw std::logic_error("nobody has logged in");
    return *_lastLogin;
}

// The players are logged out at the next Advance.
void Server::CutLinks() {
    for (const auto& link : _connections) link->Close();
}

void Server::ReleaseHeld() {
    Faults.HoldFrames.clear();
    for (const auto& link : _connections) link->ReleaseHeld();
}

void Server::Inject(ByteSpan bytes) {
    for (const auto& link : _connections) link->SendRaw(bytes);
}

std::vector<Bytes> Server::Bodies(FrameCodes codes) const {
    std::vector<Bytes> bodies;
    for (const ReceivedFrame& frame : Received) {
        if (frame.codes == codes) bodies.push_back(frame.body);
    }
    return bodies;
}

}  // namespace cardhall::standin
