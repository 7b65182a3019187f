/*
 * Connects a client to a server in the same process by hooking into the virtual platform. Each
 * connection becomes a Pipe over the server's Connection, and each web request is answered by a
 * direct call. The server's Faults decide whether connecting is refused, stalls or works.
 */
#include "standin/in_process.h"

#include <algorithm>

namespace cardhall::standin {
namespace {

// The client's end of a connection.
class Pipe final : public Socket {
public:
    Pipe(std::shared_ptr<Connection> link, size_t mostPerRead)
        : _link(std::move(link)), _mostPerRead(mostPerRead) {}
    ~Pipe() override { _link->Close(); }

    // Stays open while there is output to read, so the client still gets the last bytes after the
    // server has closed.
    State Status() override { return _link->IsOpen() || _link->HasOutput() ? State::Open : State::Closed; }

    size_t Receive(std::span<uint8_t> buffer) override {
        return _link->Read(buffer.first(std::min(buffer.size(), _mostPerRead)));
    }

    bool Send(std::span<const uint8_t> bytes) override {
        _link->Write(bytes);
        return true;
    }

private:
    std::shared_ptr<Connection> _link;
    size_t _mostPerRead;
};

// A connection that stays at connecting, so that the client's own time limit has to end the wait.
class StalledSocket final : public Socket {
public:
    State Status() override { return State::Connecting; }
    size_t Receive(std::span<uint8_t>) override { return 0; }
    bool Send(std::span<const uint8_t>) override { return false; }
};

std::string_view PathOf(std::string_view url) {
    const size_t start = url.find('/', url.find("//") + 2);
    if (start == std::string_view::npos) return "/";
    // Without a query, find gives npos and substr runs to the end. A path of /a/b?c=1 becomes
    // /a/b.
    return url.substr(start, url.find('?', start) - start);
}

}  // namespace

InProcess::InProcess(Server& server, VirtualPlatform& platform) : _platform(platform) {
    server.Clock.Set(platform.WallClock());
    server.Recording = true;

    platform.onConnect = [this, &server](const std::string&, uint16_t) -> std::unique_ptr<Socket> {
        ++ConnectAttempts;
        // The faults are read at each attempt, so a change applies to the next connection; a Pipe
        // keeps the read limit it was made with.
        if (server.Faults.RefuseConnections) return nullptr;
        if (server.Faults.StallConnections) return std::make_unique<StalledSocket>();
        return std::make_unique<Pipe>(server.Connect(), server.Faults.MostBytesPerRead);
    };
    platform.onFetch = [this, &server](const WebRequest& request) {
        WebRequests.push_back(request);
        WebAnswer answer = server.AnswerWeb(PathOf(request.url), request.body);
        if (answer.status == 0) return WebResponse{.error = "the server cannot be reached"};
        return WebResponse{.status = answer.status, .body = std::move(answer.body)};
    };
}

// The hooks hold this object and the server by reference, so they are removed before it goes.
InProcess::~InProcess() {
    _platform.onConnect = nullptr;
    _platform.onFetch = nullptr;
}

}  // namespace cardhall::standin
