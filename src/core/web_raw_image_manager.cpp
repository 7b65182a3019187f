/*
 * Serves a queue of picture requests from OnTick, which starts or answers at most one per tick and
 * waits while a download runs. A request enters through AddImage, is fetched by RequestImage
 * unless its address is already in _textures, and ends in Finish, which pops the front. Nothing
 * else may remove the front during a download, since Finish takes its view from there.
 */
#include "core/web_raw_image_manager.h"

#include "core/web_requests.h"
#include "engine/log.h"
#include "engine/platform/image_codec.h"

namespace cardhall {
namespace {

constexpr int kLongestSide = 2048;
// Less for pictures that stay in memory for the whole run.
constexpr int kLongestKeptSide = 1024;

std::shared_ptr<Texture> Decode(const WebResponse& response, int longestSide) {
    auto pixels = response.Ok() ? DecodeImage(response.body, longestSide) : std::nullopt;
    if (pixels) return std::make_shared<Texture>(std::move(*pixels));
    Log::Info("no picture: {}", response.Ok() ? "unreadable or too large" : response.Failure());
    return nullptr;
}

}  // namespace

void WebRawImageManager::AddImage(const Ref<Picture>& img, std::string url, bool issave) {
    Forget(img);
    _requestQueue.push_back({std::move(url), issave, img});
}

void WebRawImageManager::Forget(const Ref<Picture>& img) {
    for (DownLoadTexPak& request : _requestQueue) {
        // Emptied and not erased, because this may be the front entry that a running download will
        // pop.
        if (request.view == img) request.view = nullptr;
    }
}

void WebRawImageManager::OnTick() {
    if (_download.IsPlaying()) return;
    std::erase_if(_requestQueue, [](const DownLoadTexPak& request) { return !request.view; });
    if (_requestQueue.empty()) return;

    if (const auto kept = _textures.find(_requestQueue.front().url); kept != _textures.end()) {
        Finish(kept->second);
    } else {
        _download = Start(this, RequestImage());
    }
}

Routine WebRawImageManager::RequestImage() {
    const DownLoadTexPak request = _requestQueue.front();
    const auto transfer = Util::Send(Util::WebTexture(request.url));
    while (!transfer->Done()) co_await NextFrame();
    co_await NextFrame();

    const auto texture = Decode(transfer->Response(), request.save ? kLongestKeptSide : kLongestSide);
    // Kept even if the view was forgotten during the download, so a later request for the same
    // address needs none.
    if (texture && request.save) _textures[request.url] = texture;
    Finish(texture);
}

void WebRawImageManager::Finish(const std::shared_ptr<Texture>& texture) {
    // Read from the queue and not from the routine's copy, so a Forget made during the download is
    // seen here.
    const Ref<Picture> view = _requestQueue.front().view;
    _requestQueue.pop_front();
    if (view && texture) view->SetTexture(texture);
}

}  // namespace cardhall
