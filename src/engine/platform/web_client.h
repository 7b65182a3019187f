#pragma once

#include <poll.h>

#include <chrono>
#include <memory>
#include <set>
#include <vector>

#include "engine/platform/tcp_socket.h"
#include "engine/platform/web.h"

namespace cardhall {

// Runs real web requests side by side, a little at every Poll.
class WebClient {
public:
    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    std::unique_ptr<WebTransfer> Start(WebRequest request);
    void Poll();
    void WaitFor(const WebTransfer& transfer);
    using Clock = std::chrono::steady_clock;

    // Waits until then, or less where a transfer ends or one of the watched descriptors has something to
    // read; gives whether one did. The descriptors that had are taken out, and those that had not are quiet.
    bool Rest(Descriptors& descriptors, Clock::time_point end);

    // The library's calls, once the first transfer has loaded it.
    struct Curl;

private:
    // Moves the transfers along, and gives whether one ended.
    bool Perform();
    bool Watch(Descriptors& descriptors, Clock::time_point end);

    const Curl* _curl = nullptr;
    void* _transfers = nullptr;
    // Of the transfers, those that have not ended.
    int _running = 0;
    // Kept from one wait to the next.
    std::vector<pollfd> _polled;
};

}  // namespace cardhall
