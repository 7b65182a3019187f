/*
 * Runs the real platform against loopback sockets, temporary folders and SDL's offscreen and dummy
 * drivers. Peer plays the server with blocking calls, while the client side moves on when a test
 * calls Poll, Rest or FetchAndWait. So a test either lets Eventually poll first and serves
 * afterwards on the same thread, or serves on a second thread, as Exchange does. The kernel
 * completes a connection once Peer listens, which is why a socket can be Open before anything has
 * been accepted.
 */
#include "engine/platform/system_platform.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "engine/platform/files.h"
#include "engine/preferences.h"
#include "tests/support/temp_dir.h"

namespace cardhall {
namespace {

using testing::HasSubstr;
using State = Socket::State;

// The far end of a connection, on a free loopback port.
class Peer {
public:
    // The port is left at 0, which asks the kernel for a free one, so getsockname has to follow
    // bind to learn which it gave.
    Peer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_listener, 1);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Peer() { close(_listener); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    // Takes a connection, reads until `awaited` has come, answers and hangs up. Gives what it read.
    std::string Serve(std::string_view awaited, std::string_view answer) const {
        const int connection = accept(_listener, nullptr, nullptr);
        // An empty `awaited` matches at once, so nothing is read. Otherwise reading stops right
        // after the match, or when the client hangs up.
        std::string heard;
        char byte = 0;
        while (!heard.ends_with(awaited) && read(connection, &byte, 1) == 1) heard += byte;
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        // The HTTP answers used here carry no Content-Length, so this close is what ends their
        // body.
        close(connection);
        return heard;
    }

    // The caller owns the descriptor and has to close it.
    int Accept() const { return accept(_listener, nullptr, nullptr); }

    uint16_t port = 0;

private:
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
};

class SystemPlatformTest : public testing::Test {
protected:
    // Polls before it asks, for up to 20 seconds, and gives false when the time runs out. The
    // condition may run many times, so one that calls Receive can take bytes on a failed try too.
    bool Eventually(const std::function<bool()>& condition) {
        for (const double end = platform.Now() + 20; platform.Now() < end; std::this_thread::yield()) {
            platform.Poll();
            if (condition()) return true;
        }
        return false;
    }

    // `request.url` comes in as a path and is appended to the peer's address. The peer serves on
    // its own thread because accept and read block while this one polls. Waiting for it with get()
    // completes `heard` and keeps the references that the lambda captured valid.
    WebResponse Exchange(WebRequest request, std::string answer, std::string awaited = "\r\n\r\n") {
        auto served = std::async(std::launch::async, [&] { return peer.Serve(awaited, answer); });
        request.url = peer.Url() + request.url;
        const auto transfer = platform.Fetch(std::move(request));
        EXPECT_TRUE(Eventually([&] { return transfer->Done(); }));
        heard = served.get();
        return transfer->Response();
    }

    // Declared before the platform, which is built on its path and so is destroyed before the
    // folder goes.
    TempDir folder;
    SystemPlatform platform{folder.Path(), false};
    Peer peer;
    std::string heard;
};

TEST_F(SystemPlatformTest, SocketHandsOutTheLastBytesBeforeItReportsTheClose) {
    const auto socket = platform.Connect("127.0.0.1", peer.port);
    ASSERT_TRUE(Eventually([&] { return socket->Status() == State::Open; }));
    std::array<uint8_t, 8> buffer{'h', 'i'};
    // Zero bytes with the status still Open mean that nothing has come yet; zero bytes with Closed
    // mean the end.
    EXPECT_EQ(socket->Receive(buffer), 0U);
    EXPECT_EQ(socket->Status(), State::Open);

    EXPECT_TRUE(socket->Send(std::span(buffer).first(2)));
    // Nothing polls between Send and this blocking read, so the two bytes have to leave without a
    // Poll.
    EXPECT_EQ(peer.Serve("hi", "bye"), "hi");
    EXPECT_TRUE(Eventually([&] { return socket->Receive(buffer) == 3; }));
    EXPECT_TRUE(
        Eventually([&] { return socket->Receive(buffer) == 0 && socket->Status() == State::Closed; }));
}

TEST_F(SystemPlatformTest, SendingToAPeerThatIsGoneOrDeafFailsWithoutSignalOrWait) {
    const std::vector<uint8_t> bytes(60000);
    // In the first turn the peer hangs up, and a send may still succeed before the reset arrives.
    // In the second nobody accepts: the kernel takes blocks of 60,000 bytes until its buffers are
    // full, and then Send has to fail instead of waiting.
    for (const bool hangsUp : {true, false}) {
        const auto socket = platform.Connect("127.0.0.1", peer.port);
        ASSERT_TRUE(Eventually([&] { return socket->Status() == State::Open; }));
        if (hangsUp) peer.Serve("", "");
        EXPECT_TRUE(Eventually([&] { return !socket->Send(bytes); }));
        EXPECT_EQ(socket->Status(), State::Failed);
    }
}

TEST_F(SystemPlatformTest, ARestEndsWhenAConnectionHasSomethingToReadOrATransferEnds) {
    const double began = platform.Now();
    // False means that the time ran out, true that something ended the rest sooner.
    EXPECT_FALSE(platform.Rest(0.05));
    EXPECT_GE(platform.Now() - began, 0.05);

    const auto socket = platform.Connect("127.0.0.1", peer.port);
    ASSERT_TRUE(Eventually([&] { return socket->Status() == State::Open; }));
    EXPECT_FALSE(platform.Rest(0.01)) << "nothing has come yet";
    auto served = std::async(std::launch::async, [&] { return peer.Serve("", "bye"); });
    EXPECT_TRUE(platform.Rest(10));
    served.get();
    EXPECT_FALSE(platform.Rest(0.01)) << "woken again by what nobody has read";

    // A connection that has ended is no longer watched.
    std::array<uint8_t, 8> buffer{};
    EXPECT_TRUE(
        Eventually([&] { return socket->Receive(buffer) == 0 && socket->Status() == State::Closed; }));
    EXPECT_FALSE(platform.Rest(0.01));

    served =
        std::async(std::launch::async, [&] { return peer.Serve("\r\n\r\n", "HTTP/1.0 200 OK\r\n\r\nhi"); });
    // Its connecting and sending are done within the rest, which ends as it does.
    const auto transfer = platform.Fetch({.url = peer.Url()});
    // No Poll comes between Fetch and the check below, so Rest itself has to carry the transfer to
    // its end.
    EXPECT_TRUE(platform.Rest(10));
    EXPECT_TRUE(transfer->Done());
    ASSERT_TRUE(Eventually([&] { return transfer->Done(); }));
    EXPECT_EQ(transfer->Response().body, "hi");
    served.get();
}

// A read is left out after a rest that found nothing; what comes after that rest is read after the next.
TEST_F(SystemPlatformTest, WhatComesAfterAQuietRestIsReadAfterTheNextOne) {
    const auto socket = platform.Connect("127.0.0.1", peer.port);
    ASSERT_TRUE(Eventually([&] { return socket->Status() == State::Open; }));
    const int far = peer.Accept();
    std::array<uint8_t, 8> buffer{};
    // The lengths differ, 3 and 5, so a count left over from the first turn would show in the
    // second.
    for (const std::string_view answer : {"one", "three"}) {
        EXPECT_EQ(socket->Receive(buffer), 0U);
        EXPECT_FALSE(platform.Rest(0.01));
        send(far, answer.data(), answer.size(), MSG_NOSIGNAL);
        EXPECT_TRUE(platform.Rest(10));
        EXPECT_EQ(socket->Receive(buffer), answer.size());
    }
    close(far);
    // A hang-up ends a rest as data does, and the single Receive after it, giving 0, is enough to
    // turn the status to Closed.
    EXPECT_TRUE(platform.Rest(10));
    EXPECT_EQ(socket->Receive(buffer), 0U);
    EXPECT_EQ(socket->Status(), State::Closed);
}

// Made while a window opens on another thread, the platform keeps the screen saver alone until told that the
// window is open, and then does what it was asked last.
TEST(SystemPlatformOpening, KeepsTheScreenAwakeOnlyOnceTheWindowIsOpen) {
    // The override priority wins over a driver named in the environment, and the hint has to be
    // set before video starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    // SDL starts video with the screen saver disabled. Enabled here, it shows whether the platform
    // touches it before WindowOpened.
    SDL_EnableScreenSaver();
    TempDir folder;
    SystemPlatform platform(folder.Path(), false, false);
    platform.KeepScreenAwake(false);
    platform.KeepScreenAwake(true);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    platform.WindowOpened();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    platform.KeepScreenAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

// Made while a window opens, the platform leaves the sound device closed until the window has shown its first
// frame, and opens it at the next.
TEST(SystemPlatformOpening, OpensTheSoundDeviceOnlyAfterTheWindowsFirstFrame) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir folder;
    SystemPlatform platform(folder.Path(), true, false);
    platform.Poll();
    platform.WindowOpened();
    platform.Poll();
    // Gives an opening begun too early on another thread time to show, or the zero below would
    // prove little.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    platform.Poll();
    // The loop does not poll, so the one Poll above has to be enough to get the device opened.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !SDL_WasInit(SDL_INIT_AUDIO) && std::chrono::steady_clock::now() < end;) {
        std::this_thread::yield();
    }
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SystemPlatformTest, NamesAndClosedPortsFailToConnect) {
    EXPECT_EQ(platform.Connect("localhost", peer.port)->Status(), State::Failed);
    // The temporary Peer dies at the end of this statement and closes its listener, which leaves a
    // port that refuses connections.
    const uint16_t closedPort = Peer().port;
    const auto socket = platform.Connect("127.0.0.1", closedPort);
    EXPECT_TRUE(Eventually([&] { return socket->Status() == State::Failed; }));
}

TEST_F(SystemPlatformTest, PostsItsBodyAndTellsAnErrorPageFromData) {
    // The peer waits for the body `{}`, as stopping at the blank line after the headers would
    // leave it unread.
    const WebResponse posted =
        Exchange({.url = "login", .method = "POST", .body = "{}"}, "HTTP/1.0 200 OK\r\n\r\nwelcome", "{}");
    EXPECT_THAT(heard, testing::StartsWith("POST /login "));
    EXPECT_TRUE(posted.Ok());
    EXPECT_EQ(posted.body, "welcome");

    EXPECT_EQ(Exchange({}, "HTTP/1.0 404 Not Found\r\n\r\nno such page").Failure(), "HTTP status 404");
}

TEST_F(SystemPlatformTest, TransfersKeepToTheirLimits) {
    EXPECT_FALSE(Exchange({.maxBytes = 4}, "HTTP/1.0 200 OK\r\n\r\n12345").Ok());

    const std::string secret = "file://" + (folder.Path() / "secret").string();
    // The file exists, so the refusals below are due to the protocol, whether the address is given
    // directly, by a redirect or to OpenUrl.
    ReplaceFile(folder.Path() / "secret", "secret");
    EXPECT_EQ(platform.FetchAndWait({.url = secret}).error, "Unsupported protocol");
    EXPECT_EQ(Exchange({}, "HTTP/1.0 302 Found\r\nLocation: " + secret + "\r\n\r\n").error,
              "Unsupported protocol");
    EXPECT_FALSE(platform.OpenUrl(secret));

    // Nobody serves this request: the kernel takes the connection, no answer comes, and the limit
    // of 0.05 seconds ends it.
    EXPECT_EQ(platform.FetchAndWait({.url = peer.Url(), .timeoutSeconds = 0.05}).error,
              "Timeout was reached");
}

TEST_F(SystemPlatformTest, SignedRequestNamesItsKeyButNotItsSecret) {
    const WebRequest request{.method = "PUT", .body = "log", .signing = WebSigning{"KEY", "SECRET", "here"}};
    // Waiting for the body after the blank line puts the whole request into `heard`, so the search
    // for the secret covers headers and body.
    EXPECT_TRUE(Exchange(request, "HTTP/1.0 200 OK\r\n\r\n", "\r\n\r\nlog").Ok());
    EXPECT_THAT(heard,
                testing::ContainsRegex("Authorization: AWS4-HMAC-SHA256 Credential=KEY/[0-9]+/here/s3/"));
    EXPECT_THAT(heard, Not(HasSubstr("SECRET")));
}

TEST_F(SystemPlatformTest, DeviceIdIsKeptPrivatelyAndDiffersBetweenInstalls) {
    using std::filesystem::perms;
    const std::string id = platform.DeviceId();
    EXPECT_EQ(SystemPlatform(folder.Path(), false).DeviceId(), id);
    EXPECT_NE(SystemPlatform(folder.Path() / "other", false).DeviceId(), id);
    EXPECT_EQ(status(folder.Path() / "device_id").permissions(), perms::owner_read | perms::owner_write);
}

TEST(Preferences, OutliveTheRunAndCountAsEmptyWhenDamaged) {
    const TempDir folder;
    const auto file = folder.Path() / "preferences.json";
    // A new object is built on the file for each call, so a value read back has gone through the
    // disk.
    Preferences(file).SetInt("Language", 2);
    Preferences(file).SetString("testlogin", "मीरा \"x\"\n");
    EXPECT_EQ(Preferences(file).GetInt("Language", -1), 2);
    EXPECT_EQ(Preferences(file).GetString("testlogin"), "मीरा \"x\"\n");
    EXPECT_EQ(Preferences(file).GetInt("testlogin", -1), -1);

    // Empty, cut short, not an object and not UTF-8. The second still contains a legible 2, but a
    // damaged file counts as a whole, so the default -1 comes back.
    for (const char* damaged : {"", "{\"Language\": 2", "[2]", "\xff\xfe"}) {
        ReplaceFile(file, damaged);
        EXPECT_EQ(Preferences(file).GetInt("Language", -1), -1) << damaged;
    }
}

}  // namespace
}  // namespace cardhall
