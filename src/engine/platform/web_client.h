#pragma once

#include <memory>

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

    // The library's calls, once the first transfer has loaded it.
    struct Curl;

private:
    const Curl* _curl = nullptr;
    void* _transfers = nullptr;
};

}  // namespace cardhall
