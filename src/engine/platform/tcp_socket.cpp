/*
 * Carries bytes over non-blocking TCP connections that move along only when their owner calls
 * them. A connection starts as Connecting, and each Status call looks whether it has opened and
 * sends what is left in the backlog; Receive and Send both begin with Status. Each change of state
 * also updates the descriptors shared with the waits, so that a wait watches just the connections
 * whose reader has caught up.
 */
#include "engine/platform/tcp_socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "engine/log.h"

namespace cardhall {
namespace {

// A peer that leaves this much unread is not coming back.
constexpr size_t kMaxBacklog = 1 << 20;

// Reads errno, so it has to come straight after the call that failed.
bool WouldWait() {
    return errno == EAGAIN || errno == EINTR;
}

class TcpSocket final : public Socket {
public:
    TcpSocket(const addrinfo& address, OpenDescriptors open)
        : _descriptor(socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP)),
          _open(std::move(open)) {
        const int on = 1;
        setsockopt(_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // A connection under way reports EINPROGRESS and stays Connecting until Status finds it
        // settled. Without a descriptor, connect fails too and the state becomes Failed.
        if (connect(_descriptor, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) {
            SetState(State::Failed);
        }
    }

    ~TcpSocket() override {
        // The number leaves the shared sets before it is closed, because the system may give it to
        // the next descriptor opened.
        SetState(State::Closed);
        if (_descriptor >= 0) close(_descriptor);
    }

    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    State Status() override {
        if (_state == State::Connecting) FinishConnecting();
        Flush();
        return _state;
    }

    size_t Receive(std::span<uint8_t> buffer) override {
        // Status goes first, so that a connecting socket can open here. An empty buffer must not
        // reach recv, whose 0 would then look like the peer closing.
        if (Status() != State::Open || buffer.empty() || (_open && _open->quiet.contains(_descriptor)))
            return 0;
        const ssize_t count = recv(_descriptor, buffer.data(), buffer.size(), 0);
        // A buffer that was filled leaves the watch as it is, since more may be waiting: 4096
        // bytes into 4096 says nothing, 300 into 4096 means caught up.
        if (count > 0) {
            // Less than was asked for: all that had come.
            if (static_cast<size_t>(count) < buffer.size()) CaughtUp();
            return static_cast<size_t>(count);
        }
        if (count == 0) {
            SetState(State::Closed);
        } else if (WouldWait()) {
            CaughtUp();
        } else {
            SetState(State::Failed);
        }
        return 0;
    }

    bool Send(std::span<const uint8_t> bytes) override {
        if (Status() != State::Open) return false;
        // New bytes go behind those still unsent, which keeps the stream in order.
        _backlog.insert(_backlog.end(), bytes.begin(), bytes.end());
        Flush();
        // Measured after the flush, so only what the system would not take counts towards the
        // limit of 1,048,576 bytes.
        if (_backlog.size() > kMaxBacklog) SetState(State::Failed);
        return _state == State::Open;
    }

private:
    // The state is changed only here, so that the shared sets cannot fall out of step with it.
    void SetState(State state) {
        _state = state;
        if (!_open) return;
        if (state == State::Open) {
            _open->watched.insert(_descriptor);
        } else {
            _open->watched.erase(_descriptor);
            _open->quiet.erase(_descriptor);
        }
    }

    // What has come has all been read, so what comes next is worth waking for.
    void CaughtUp() {
        if (_open && _state == State::Open) _open->watched.insert(_descriptor);
    }

    void FinishConnecting() {
        // Asks without waiting. A socket turns writable when connecting has ended either way, so
        // SO_ERROR must tell success from failure.
        pollfd watched{.fd = _descriptor, .events = POLLOUT};
        if (poll(&watched, 1, 0) <= 0) return;

        int error = 0;
        socklen_t size = sizeof error;
        const bool connected =
            getsockopt(_descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        SetState(connected ? State::Open : State::Failed);
    }

    void Flush() {
        if (_state != State::Open || _backlog.empty()) return;
        // MSG_NOSIGNAL turns a write to a closed peer into an error, where SIGPIPE would end the
        // program. The system may take a part: 600 of 1000 bytes leaves 400 for the next flush.
        const ssize_t count = send(_descriptor, _backlog.data(), _backlog.size(), MSG_NOSIGNAL);
        if (count >= 0) {
            _backlog.erase(_backlog.begin(), _backlog.begin() + count);
        } else if (!WouldWait()) {
            SetState(State::Failed);
        }
    }

    int _descriptor;
    OpenDescriptors _open;
    State _state = State::Connecting;
    // What Send has taken and the system has not yet.
    std::vector<uint8_t> _backlog;
};

}  // namespace

bool IsIpLiteral(const std::string& host) {
    // The IPv6 structure has room for either kind of address.
    in6_addr parsed{};
    return inet_pton(AF_INET, host.c_str(), &parsed) == 1 || inet_pton(AF_INET6, host.c_str(), &parsed) == 1;
}

std::unique_ptr<Socket> ConnectTcp(const std::string& host, uint16_t port, OpenDescriptors open) {
    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // The strict check comes first because getaddrinfo also takes short forms such as 127.1, which
    // are refused here.
    if (!IsIpLiteral(host) || getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        Log::Warning("IPAddress fail");
        return std::make_unique<RefusedSocket>();
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);
    return std::make_unique<TcpSocket>(*address, std::move(open));
}

}  // namespace cardhall
