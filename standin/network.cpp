/*
 * Puts the in-memory server on real sockets: asio runs the game port on the thread that calls
 * Serve, while httplib answers the web port on threads of its own. The mutex `turn` is what lets
 * them share one server, which does no locking itself, so a new handler that touches the server
 * must lock it first. Bytes that a Carrier reads go into its Connection, and the answers are
 * flushed right after. What other players or the clock cause goes out at the next tick.
 */
#include "standin/network.h"

#include <fmt/format.h>
#include <httplib.h>

#include <asio.hpp>
#include <chrono>
#include <csignal>
#include <list>
#include <mutex>
#include <thread>

#include "standin/server.h"

namespace cardhall::standin {
namespace {

using asio::ip::tcp;
using Steady = std::chrono::steady_clock;

// Also bounds, roughly, how long a push waits when the receiving client sends nothing itself.
constexpr auto kTick = std::chrono::milliseconds(20);
constexpr size_t kChunk = 16384;
constexpr size_t kLongestWebBody = 65536;

// Carries the bytes between one socket and its connection. Pending reads and writes keep it alive.
class Carrier : public std::enable_shared_from_this<Carrier> {
public:
    Carrier(tcp::socket socket, std::shared_ptr<Connection> link, std::mutex& turn)
        : _socket(std::move(socket)), _link(std::move(link)), _turn(turn) {}

    // One read is pending at a time, because the next one reuses `_in`.
    void Listen() {
        _socket.async_read_some(asio::buffer(_in), [self = shared_from_this()](auto failed, size_t count) {
            const std::lock_guard lock(self->_turn);
            if (failed) return self->Hangup();
            self->_link->Write(ByteSpan(self->_in).first(count));
            self->Flush();
            // Flush may just have closed the socket; this read then fails at once, and its handler
            // ends the chain.
            self->Listen();
        });
    }

    // `_out` must stay untouched while a write is under way, so a call in that time returns and
    // the write's own handler fetches the rest. If the link fills the buffer each time, 40000
    // waiting bytes leave as 16384, 16384 and 7232.
    void Flush() {
        if (_writing || Finished()) return;
        const size_t count = _link->Read(_out);
        if (count == 0) {
            // Asked only when nothing is left to read, so bytes that a closed link still hands out
            // are written before the socket closes.
            if (!_link->IsOpen()) Hangup();
            return;
        }
        _writing = true;
        asio::async_write(_socket, asio::buffer(_out, count),
                          [self = shared_from_this()](auto failed, size_t) {
                              const std::lock_guard lock(self->_turn);
                              self->_writing = false;
                              if (failed) return self->Hangup();
                              self->Flush();
                          });
    }

    bool Finished() const { return !_socket.is_open(); }

private:
    // Both ends must close: Server::Advance looks for closed links to log their players out, and
    // GamePort drops carriers whose socket is closed.
    void Hangup() {
        _link->Close();
        asio::error_code ignored;
        _socket.close(ignored);
    }

    tcp::socket _socket;
    std::shared_ptr<Connection> _link;
    std::mutex& _turn;
    std::array<uint8_t, kChunk> _in{};
    std::array<uint8_t, kChunk> _out{};
    bool _writing = false;
};

// The game port, and the tick that moves the server's clock.
class GamePort {
public:
    // Opening the acceptor throws if the port is taken. Accept and Tick merely queue their first
    // wait here; the handlers run inside io.run() and hold `this`, so the port must outlive that
    // call.
    GamePort(asio::io_context& io, const tcp::endpoint& where, Server& server, std::mutex& turn)
        : _acceptor(io, where), _ticker(io), _server(server), _turn(turn) {
        Accept();
        Tick();
    }

    uint16_t Port() const { return _acceptor.local_endpoint().port(); }

private:
    void Accept() {
        _acceptor.async_accept([this](asio::error_code failed, tcp::socket socket) {
            const std::lock_guard lock(_turn);
            if (!failed) {
                // Given an error code, a failing option does not throw out of the handler.
                socket.set_option(tcp::no_delay(true), failed);
                _carriers.push_back(std::make_shared<Carrier>(std::move(socket), _server.Connect(), _turn));
                _carriers.back()->Listen();
            }
            // Follows a failed accept too, or the port would take nobody after it.
            Accept();
        });
    }

    void Tick() {
        _ticker.expires_after(kTick);
        _ticker.async_wait([this](asio::error_code) {
            const std::lock_guard lock(_turn);
            // The clock moves by the time that really passed, so late ticks lose nothing: a wait
            // that ends after 35 ms advances it by 0.035 s.
            const auto before = std::exchange(_lastTick, Steady::now());
            _server.Advance(std::chrono::duration<double>(_lastTick - before).count());
            // Flushing before the removal lets a carrier whose link has closed hang up and leave
            // the list in the same tick.
            for (const auto& carrier : _carriers) carrier->Flush();
            _carriers.remove_if([](const auto& carrier) { return carrier->Finished(); });
            Tick();
        });
    }

    tcp::acceptor _acceptor;
    asio::steady_timer _ticker;
    Server& _server;
    std::mutex& _turn;
    std::list<std::shared_ptr<Carrier>> _carriers;
    Steady::time_point _lastTick = Steady::now();
};

// The web port. It answers on threads of its own, which take turns with the game port.
class WebPort {
public:
    WebPort(const std::string& address, uint16_t port, Server& server, std::mutex& turn) {
        const auto answer = [&server, &turn](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(turn);
            const WebAnswer result = server.AnswerWeb(request.path, request.body);
            response.status = result.status;
            response.set_content(result.body, "application/json");
        };
        _http.Get(".*", answer).Post(".*", answer).set_payload_max_length(kLongestWebBody);
        // One request per connection: an idle kept-alive client would occupy one of the library's
        // worker threads.
        _http.set_keep_alive_max_count(1);
        // The library's default would let two servers share the port without a word.
        _http.set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        // A failed bind to any port gives a negative number, which is why `_port` is an int.
        _port = port == 0 ? _http.bind_to_any_port(address) : port;
        if (_port < 0 || (port != 0 && !_http.bind_to_port(address, port))) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
        }
        _thread = std::jthread([this] { _http.listen_after_bind(); });
        // A stop that came before the thread listens would be missed.
        while (!_http.is_running()) std::this_thread::yield();
    }

    // After the stop, `_thread` is destroyed before `_http`, being declared later, and its join
    // waits for the listening to end.
    ~WebPort() { _http.stop(); }

    uint16_t Port() const { return static_cast<uint16_t>(_port); }

private:
    httplib::Server _http;
    int _port = 0;
    std::jthread _thread;
};

}  // namespace

void Serve(Server& server, const std::string& address, Ports ports, const std::function<void(Ports)>& ready) {
    // Writing to a socket that the peer has closed could otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
    server.Clock.Set(
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());

    // Declared before the ports, which hold references to them, and therefore destroyed after
    // them.
    std::mutex turn;
    asio::io_context io;
    asio::signal_set stopSignals(io, SIGINT, SIGTERM);
    stopSignals.async_wait([&io](asio::error_code, int) { io.stop(); });

    GamePort game(io, {asio::ip::make_address(address), ports.game}, server, turn);
    WebPort web(address, ports.web, server, turn);
    // Both ports are listening by now; game connections wait in the system's queue until io.run()
    // accepts them.
    ready({game.Port(), web.Port()});
    io.run();
}

}  // namespace cardhall::standin
