#pragma once

#include <optional>
#include <vector>

#include "engine/platform/platform.h"

namespace cardhall {

// A world made of plain values: its clock moves only when told to, its network is whatever the two
// answering functions say, and what the client does to it is written down for tests to read.
class VirtualPlatform final : public Platform {
public:
    // 2026-03-07 09:05:03 UTC.
    static constexpr double kStartDate = 1772874303;

    struct PlayedSound {
        // The clip's file name without its extension.
        std::string name;
        // Index into audioSources.
        size_t source = 0;
        float volume = 1;
        bool loop = false;
    };

    struct AudioState {
        // Empty once stopped.
        std::string clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };

    struct HostCall {
        std::string method;
        std::string argument;
        bool operator==(const HostCall&) const = default;
    };

    explicit VirtualPlatform(std::filesystem::path dataDir, uint32_t seed = 1);

    void Advance(double seconds) { _now += seconds; }

    double Now() override { return _now; }
    double WallClock() override { return kStartDate + _now; }
    uint32_t RandomSeed() override { return _seed; }
    void Poll() override {}

    std::unique_ptr<Socket> Connect(const std::string& host, uint16_t port) override;
    std::unique_ptr<WebTransfer> Fetch(WebRequest request) override;
    WebResponse FetchAndWait(WebRequest request) override;

    std::unique_ptr<AudioSource> NewAudioSource() override;
    bool OpenUrl(const std::string& url) override;
    void KeepScreenAwake(bool awake) override { screenAwake = awake; }

    const std::filesystem::path& DataDir() override { return _dataDir; }
    std::string DeviceId() override { return deviceId; }
    std::string DeviceModel() override { return "Virtual"; }
    std::string PlatformName() override { return "Linux"; }

    std::string CallHost(const std::string& method, const std::string& argument = {}) override;

    // Unset, or answering null, it refuses the connection.
    std::function<std::unique_ptr<Socket>(const std::string& host, uint16_t port)> onConnect;
    // Unset, it refuses the request. An answer arrives when the clock next moves; with no answer
    // the request stalls until its time limit.
    std::function<std::optional<WebResponse>(const WebRequest&)> onFetch;

    std::string deviceId;
    bool screenAwake = false;
    std::vector<PlayedSound> soundsPlayed;
    // In order of creation.
    std::vector<AudioState> audioSources;
    std::vector<std::string> urlsOpened;
    std::vector<HostCall> hostCalls;

private:
    std::optional<WebResponse> Answer(const WebRequest& request) const;

    std::filesystem::path _dataDir;
    uint32_t _seed;
    double _now = 0;
};

}  // namespace cardhall
