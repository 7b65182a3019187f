#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cardhall {

// What signs a request to an S3-compatible service.
struct WebSigning {
    std::string keyId;
    std::string secret;
    std::string region;
};

struct WebRequest {
    std::string url;
    std::string method = "GET";
    std::string body;
    // Each one is "Name: value".
    std::vector<std::string> headers;
    double timeoutSeconds = 15;
    size_t maxBytes = 1 << 20;
    std::optional<WebSigning> signing;
};

struct WebResponse {
    // 0 when no HTTP answer came.
    int status = 0;
    std::string body;
    // Why the transfer broke off; it never quotes the address, which may hold a secret.
    std::string error;

    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
    // A line for the log about a response that is not Ok.
    std::string Failure() const;
};

// A request under way. It always ends within its time limit; destroying it cancels it.
class WebTransfer {
public:
    virtual ~WebTransfer() = default;

    virtual bool Done() const = 0;
    // Meaningful once Done.
    virtual const WebResponse& Response() const = 0;
};

// True for an http or https address free of blanks and control characters.
bool IsWebAddress(std::string_view url);

// Percent-encodes a text for use as one path segment or query value.
std::string UrlEncoded(std::string_view text);

}  // namespace cardhall
