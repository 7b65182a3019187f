/*
 * Answers the game's requests from the real machine: the standard clocks, SDL, TCP sockets and a
 * curl client. Connect and Rest share one set of descriptors, which lets a rest end as soon as a
 * connection that was read up to date has something new. When the window opens after this object
 * is made, WindowOpened has to come first, and the calls of Poll that follow then start the mixer.
 */
#include "engine/platform/system_platform.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <random>

#include "engine/log.h"
#include "engine/platform/files.h"
#include "engine/platform/tcp_socket.h"

namespace cardhall {
namespace {

using FractionalSeconds = std::chrono::duration<double>;

constexpr size_t kDeviceIdDigits = 32;

bool IsDeviceId(const std::string& text) {
    return text.size() == kDeviceIdDigits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Each draw gives 32 bits, written as eight digits with leading zeros, so four draws fill the 32
// digits exactly.
std::string NewDeviceId() {
    std::random_device entropy;
    std::string id;
    while (id.size() < kDeviceIdDigits) id += fmt::format("{:08x}", entropy());
    return id;
}

}  // namespace

SystemPlatform::SystemPlatform(std::filesystem::path dataDir, bool audible, bool windowOpen)
    : _dataDir(std::move(dataDir)), _windowOpen(windowOpen), _mixer(audible) {
    std::error_code ignored;
    // True only when the folder was made just now, so the permissions of one that was already
    // there stay as they are.
    if (std::filesystem::create_directories(_dataDir, ignored)) {
        std::filesystem::permissions(_dataDir, std::filesystem::perms::owner_all, ignored);
    }
    if (_windowOpen) _mixer.Start();
}

double SystemPlatform::Now() {
    return FractionalSeconds(std::chrono::steady_clock::now() - _start).count();
}

double SystemPlatform::WallClock() {
    return FractionalSeconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

uint32_t SystemPlatform::RandomSeed() {
    return std::random_device()();
}

// The first frame after the window opened is the one that it shows first; the sound device opens at the next.
void SystemPlatform::Poll() {
    _web.Poll();
    // The count moves only while the window is open and stops at 2, so this branch is taken once,
    // on the second such Poll.
    if (_windowOpen && _framesSinceWindowOpened < 2 && ++_framesSinceWindowOpened == 2) _mixer.Start();
    _mixer.Poll();
}

bool SystemPlatform::Rest(double seconds) {
    return _web.Rest(*_connections,
                     WebClient::Clock::now() +
                         std::chrono::duration_cast<WebClient::Clock::duration>(FractionalSeconds(seconds)));
}

std::unique_ptr<Socket> SystemPlatform::Connect(const std::string& host, uint16_t port) {
    return ConnectTcp(host, port, _connections);
}

std::unique_ptr<WebTransfer> SystemPlatform::Fetch(WebRequest request) {
    return _web.Start(std::move(request));
}

WebResponse SystemPlatform::FetchAndWait(WebRequest request) {
    // The response belongs to the transfer, so the caller gets a copy of it before the transfer is
    // destroyed here.
    const auto transfer = _web.Start(std::move(request));
    _web.WaitFor(*transfer);
    return transfer->Response();
}

bool SystemPlatform::OpenUrl(const std::string& url) {
    return IsWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}

void SystemPlatform::KeepScreenAwake(bool awake) {
    // Remembered even without a window, so that WindowOpened can apply the last wish; it stays
    // empty if nobody asked.
    _screenAwake = awake;
    if (_windowOpen) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SystemPlatform::WindowOpened() {
    _windowOpen = true;
    if (_screenAwake) KeepScreenAwake(*_screenAwake);
}

std::string SystemPlatform::DeviceId() {
    if (!_deviceId.empty()) return _deviceId;

    const auto file = _dataDir / "device_id";
    // A missing file and a malformed text, such as one of 33 characters, both lead to a new id. If
    // that can't be saved, it still holds for this run, since the member keeps it.
    _deviceId = ReadWholeFile(file).value_or("");
    if (!IsDeviceId(_deviceId)) {
        _deviceId = NewDeviceId();
        if (!ReplaceFile(file, _deviceId)) Log::Error("can't keep the device id in {}", file.string());
    }
    return _deviceId;
}

std::string SystemPlatform::DeviceModel() {
    utsname system{};
    return uname(&system) == 0 ? system.machine : "unknown";
}

std::string SystemPlatform::PlatformName() {
    return SDL_GetPlatform();
}

}  // namespace cardhall
