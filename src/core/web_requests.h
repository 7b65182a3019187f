#pragma once

#include <memory>
#include <string>

#include "engine/platform/web.h"

// In a routine:
//     const auto transfer = Util::Send(Util::WebRequestGet(url));
//     while (!transfer->Done()) co_await NextFrame();
namespace cardhall::Util {

WebRequest WebRequestGet(std::string url);
WebRequest WebRequestPost(std::string url, std::string data);
// A download with room for a picture.
WebRequest WebTexture(std::string url);

std::unique_ptr<WebTransfer> Send(WebRequest request);

}  // namespace cardhall::Util
