/*
 * Simulates the machine for tests, with results that depend only on the seed, the clock that the
 * test advances and the functions it sets. Fetch and FetchAndWait both take their result from
 * Answer, where null means that the server stays silent until the time limit. Sounds, opened
 * addresses and host calls are appended to public lists in the order they happen.
 */
#include "engine/platform/virtual_platform.h"

#include <fmt/format.h>

#include "engine/platform/tcp_socket.h"

namespace cardhall {
namespace {

WebResponse TimedOut() {
    return {.error = "Timeout was reached"};
}

// Its outcome is settled at the start and only shown later. The comparison is strict: begun at 10
// with no delay, it is not done while the clock stands at 10; with a delay of 15, it is done once
// the clock has passed 25.
class VirtualTransfer final : public WebTransfer {
public:
    VirtualTransfer(Platform& clock, double delay, WebResponse response)
        : _clock(clock), _endsAfter(clock.Now() + delay), _response(std::move(response)) {}

    bool Done() const override { return _clock.Now() > _endsAfter; }
    const WebResponse& Response() const override { return _response; }

private:
    // A reference, so the platform must outlive its transfers.
    Platform& _clock;
    double _endsAfter;
    WebResponse _response;
};

// Finds its state by index, because a pointer into the vector would break when another source
// makes it grow. The entry stays after the source is gone, which keeps the indices in soundsPlayed
// valid.
class RecordedSource final : public AudioSource {
public:
    explicit RecordedSource(VirtualPlatform& platform)
        : _platform(platform), _index(platform.audioSources.size()) {
        platform.audioSources.emplace_back();
    }

    void Play(const std::filesystem::path& clip) override {
        // Volume and loop keep what was set before, while a pause is lifted. A clip at
        // sounds/flip.ogg is noted as flip.
        State().clip = clip.stem().string();
        State().paused = false;
        _platform.soundsPlayed.push_back({State().clip, _index, State().volume, State().loop});
    }
    void Stop() override { State().clip.clear(); }
    void SetPaused(bool paused) override { State().paused = paused; }
    void SetLoop(bool loop) override { State().loop = loop; }
    void SetVolume(float volume) override { State().volume = volume; }

private:
    VirtualPlatform::AudioState& State() { return _platform.audioSources[_index]; }

    VirtualPlatform& _platform;
    size_t _index;
};

}  // namespace

// The seed is padded to 32 hexadecimal digits: 255 gives thirty zeros and then ff.
VirtualPlatform::VirtualPlatform(std::filesystem::path dataDir, uint32_t seed)
    : deviceId(fmt::format("{:032x}", seed)), _dataDir(std::move(dataDir)), _seed(seed) {}

std::unique_ptr<Socket> VirtualPlatform::Connect(const std::string& host, uint16_t port) {
    // A host name is refused before the test's function hears of it, just as a real connection
    // refuses it.
    if (onConnect && IsIpLiteral(host)) {
        if (auto socket = onConnect(host, port)) return socket;
    }
    return std::make_unique<RefusedSocket>();
}

std::unique_ptr<WebTransfer> VirtualPlatform::Fetch(WebRequest request) {
    if (auto response = Answer(request)) {
        return std::make_unique<VirtualTransfer>(*this, 0, std::move(*response));
    }
    return std::make_unique<VirtualTransfer>(*this, request.timeoutSeconds, TimedOut());
}

WebResponse VirtualPlatform::FetchAndWait(WebRequest request) {
    if (auto response = Answer(request)) return *response;
    // The caller is blocked and can't move the clock, so the time spent waiting is added here. An
    // answer costs no time.
    Advance(request.timeoutSeconds);
    return TimedOut();
}

std::optional<WebResponse> VirtualPlatform::Answer(const WebRequest& request) const {
    if (!IsWebAddress(request.url)) return WebResponse{.error = "Unsupported protocol"};
    if (!onFetch) return WebResponse{.error = "Couldn't connect to server"};

    auto response = onFetch(request);
    // A body of exactly maxBytes passes. One byte more loses the body but keeps the status, as a
    // real transfer does.
    if (response && response->body.size() > request.maxBytes) {
        return WebResponse{.status = response->status, .error = "Maximum file size exceeded"};
    }
    return response;
}

std::unique_ptr<AudioSource> VirtualPlatform::NewAudioSource() {
    return std::make_unique<RecordedSource>(*this);
}

bool VirtualPlatform::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    urlsOpened.push_back(url);
    return true;
}

std::string VirtualPlatform::CallHost(const std::string& method, const std::string& argument) {
    hostCalls.push_back({method, argument});
    return Platform::CallHost(method, argument);
}

}  // namespace cardhall
