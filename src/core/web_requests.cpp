/*
 * Fills in requests for the common kinds of call and hands them to the platform; fields not named
 * here keep the defaults of WebRequest.
 */
#include "core/web_requests.h"

#include "engine/platform/platform.h"
#include "engine/stage.h"

namespace cardhall::Util {
namespace {

// 4 << 20 is 4,194,304 bytes, or 4 MiB.
constexpr size_t kMaxPictureBytes = 4 << 20;

}  // namespace

WebRequest WebRequestGet(std::string url) {
    return {.url = std::move(url)};
}

// The header declares form data, so the caller must pass it already encoded, as in a=1&b=2.
WebRequest WebRequestPost(std::string url, std::string data) {
    return {.url = std::move(url),
            .method = "POST",
            .body = std::move(data),
            .headers = {"Content-Type: application/x-www-form-urlencoded"}};
}

WebRequest WebTexture(std::string url) {
    return {.url = std::move(url), .maxBytes = kMaxPictureBytes};
}

std::unique_ptr<WebTransfer> Send(WebRequest request) {
    return Stage::Current().platform().Fetch(std::move(request));
}

}  // namespace cardhall::Util
