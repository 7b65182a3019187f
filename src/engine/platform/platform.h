#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/audio_source.h"
#include "engine/platform/socket.h"
#include "engine/platform/web.h"

namespace cardhall {

// Everything the client learns from the world outside, or does to it. With a VirtualPlatform in
// place of the SystemPlatform a run is repeatable, and as fast as the processor allows.
// Sockets, transfers and audio sources must not outlive the platform that made them.
class Platform {
public:
    virtual ~Platform() = default;

    // Seconds since start-up; never goes back.
    virtual double Now() = 0;
    // Seconds since 1970-01-01 UTC.
    virtual double WallClock() = 0;
    virtual uint32_t RandomSeed() = 0;
    // Moves transfers along; called once a frame.
    virtual void Poll() = 0;
    // Waits this long, or less where meanwhile a connection has something to read or a transfer ends; gives
    // whether one did.
    virtual bool Rest(double seconds);

    // Never null. A host that is no IP literal gives a socket that has failed.
    virtual std::unique_ptr<Socket> Connect(const std::string& host, uint16_t port) = 0;
    // Never null. Only http and https are spoken, after a redirect too.
    virtual std::unique_ptr<WebTransfer> Fetch(WebRequest request) = 0;
    // Holds up the frame until the answer comes or the request's time limit passes.
    virtual WebResponse FetchAndWait(WebRequest request) = 0;

    virtual std::unique_ptr<AudioSource> NewAudioSource() = 0;
    // Hands an http or https address to the browser; anything else is refused.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;

    // The folder for what outlives a run.
    virtual const std::filesystem::path& DataDir() = 0;
    virtual std::string DeviceId() = 0;
    virtual std::string DeviceModel() = 0;
    virtual std::string PlatformName() = 0;

    // The host is the application around the client. It offers methods by name, and answers later
    // with messages to named receivers. A call or message that nobody takes is logged and dropped.
    using HostMethod = std::function<std::string(const std::string& argument)>;
    using HostReceiver = std::function<void(const std::string& method, const std::string& argument)>;

    virtual std::string CallHost(const std::string& method, const std::string& argument = {});
    void SendFromHost(const std::string& receiver, const std::string& method, const std::string& argument);
    // An empty function withdraws the method or the receiver.
    void SetHostMethod(const std::string& name, HostMethod method);
    void SetHostReceiver(const std::string& name, HostReceiver receiver);

private:
    std::map<std::string, HostMethod> _hostMethods;
    std::map<std::string, HostReceiver> _hostReceivers;
};

}  // namespace cardhall
