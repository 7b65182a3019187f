#pragma once

#include <chrono>
#include <optional>

#include "engine/platform/mixer.h"
#include "engine/platform/platform.h"
#include "engine/platform/tcp_socket.h"
#include "engine/platform/web_client.h"

namespace cardhall {

// The real machine: its clocks, network, speakers and browser.
class SystemPlatform final : public Platform {
public:
    // The data folder is created, for its user only, when it is missing. One made while a window opens on
    // another thread keeps what it would ask of the window until told that it is open, and opens the sound
    // device only once the window has shown a frame: loading the sound library holds the loader's lock, which
    // the window needs as it opens and first draws.
    explicit SystemPlatform(std::filesystem::path dataDir, bool audible = true, bool windowOpen = true);
    void WindowOpened();

    double Now() override;
    double WallClock() override;
    uint32_t RandomSeed() override;
    void Poll() override;
    bool Rest(double seconds) override;

    std::unique_ptr<Socket> Connect(const std::string& host, uint16_t port) override;
    std::unique_ptr<WebTransfer> Fetch(WebRequest request) override;
    WebResponse FetchAndWait(WebRequest request) override;

    std::unique_ptr<AudioSource> NewAudioSource() override { return _mixer.NewSource(); }
    bool OpenUrl(const std::string& url) override;
    void KeepScreenAwake(bool awake) override;

    const std::filesystem::path& DataDir() override { return _dataDir; }
    // Drawn at random on the first run and kept in the data folder: it is a guest's only key.
    std::string DeviceId() override;
    std::string DeviceModel() override;
    std::string PlatformName() override;

private:
    std::filesystem::path _dataDir;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::string _deviceId;
    bool _windowOpen;
    int _framesSinceWindowOpened = 0;
    std::optional<bool> _screenAwake;
    OpenDescriptors _connections = std::make_shared<Descriptors>();
    WebClient _web;
    Mixer _mixer;
};

}  // namespace cardhall
