/*
 * Drives one Client over a socket played by the test and checks the bytes that go out and the
 * callbacks that come back. Ask queues a request and client.Send puts it on the wire; Deliver
 * appends bytes to the far end and lets the client read once. Replies and pushes both land in
 * heard as text, so one list shows content and order. A frame is a two-byte length, high byte
 * first, that counts the two code bytes and the body.
 */
#include "net/client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "protocol/platform.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The far end of a socket, played by the test.
struct Wire {
    Bytes incoming, sent;
    bool closed = false;
};

class WireSocket final : public Socket {
public:
    explicit WireSocket(Wire& wire) : _wire(wire) {}

    // Closed is reported only once the incoming bytes are drained, so data sent before the close
    // can still be read.
    State Status() override { return _wire.closed && _wire.incoming.empty() ? State::Closed : State::Open; }

    size_t Receive(std::span<uint8_t> buffer) override {
        const size_t count = std::min(buffer.size(), _wire.incoming.size());
        std::copy_n(_wire.incoming.begin(), count, buffer.begin());
        _wire.incoming.erase(_wire.incoming.begin(), _wire.incoming.begin() + count);
        return count;
    }

    bool Send(std::span<const uint8_t> bytes) override {
        std::ranges::copy(bytes, std::back_inserter(_wire.sent));
        return true;
    }

private:
    Wire& _wire;
};

class ClientTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so wire and client both exist here.
    ClientTest() { client.StartConnect(std::make_unique<WireSocket>(wire)); }

    bool Deliver(ByteSpan bytes) {
        std::ranges::copy(bytes, std::back_inserter(wire.incoming));
        return client.Receive();
    }

    // A request whose reply is noted under that tag.
    void Ask(FrameCodes codes, std::string tag, Bytes body = {}) {
        // The tag is captured by value because the reply comes long after Ask has returned.
        const auto note = [this, tag](const cs_com_uint8& reply) {
            heard.push_back(fmt::format("{}={}", tag, reply.value));
        };
        client.SendPacket({codes, std::move(body), Reply(&owner, note)});
    }

    Wire wire;
    Tracked owner;
    std::vector<std::string> heard;
    // Declared last so that it is destroyed first: its callback uses heard and its socket refers
    // to wire.
    Client client{[this](const FrameView& push) {
        heard.push_back(fmt::format("push {}/{} of {}", push.codes.main, push.codes.child, push.body.size()));
    }};
};

TEST_F(ClientTest, FramesRequestsInOrderAndDropsOneThatIsQueuedAlready) {
    Ask(cs_pt_request_type::sign, "first");
    Ask({6, 3}, "draw", Bytes(300, 7));
    Ask(cs_pt_request_type::sign, "second");
    client.Send();

    // 300 body bytes and 2 code bytes make 302, which is 0x012E.
    Bytes expected{0x00, 0x02, 0, 13, 0x01, 0x2E, 6, 3};
    expected.resize(expected.size() + 300, 7);
    EXPECT_EQ(wire.sent, expected);

    // The second sign was dropped while the first was queued, so the reply carrying 6 finds nobody
    // waiting.
    Deliver(Bytes{0, 3, 0, 13, 5, 0, 3, 0, 13, 6});
    EXPECT_THAT(heard, ElementsAre("first=5"));
}

TEST_F(ClientTest, ANewerRequestTakesOverTheReplyOfOneThatStillWaits) {
    for (const char* tag : {"older", "newer"}) {
        Ask(cs_pt_request_type::sign, tag);
        client.Send();
    }
    // The first reply has no body, yet the callback runs with the value at 0. It also uses up the
    // wait, so the 6 goes unheard.
    Deliver(Bytes{0, 2, 0, 13, 0, 3, 0, 13, 6});
    EXPECT_THAT(heard, ElementsAre("newer=0"));
}

TEST_F(ClientTest, ReadsTheSameFramesWhereverTheStreamIsSplit) {
    // Frames of 6, 5 and 4 bytes. Pieces of 1 to 15 bytes cut them at each possible place, inside
    // the length too.
    const Bytes stream{0, 4, 1, 9, 1, 2, 0, 3, 0, 13, 42, 0, 2, 3, 4};
    for (size_t piece = 1; piece <= stream.size(); ++piece) {
        heard.clear();
        Ask(cs_pt_request_type::sign, "sign");
        client.Send();
        for (size_t at = 0; at < stream.size(); at += piece) {
            ASSERT_TRUE(Deliver(ByteSpan(stream).subspan(at, std::min(piece, stream.size() - at))));
        }
        EXPECT_THAT(heard, ElementsAre("push 1/9 of 2", "sign=42", "push 3/4 of 0")) << piece;
    }
}

TEST_F(ClientTest, TakesTheLongestFrameBehindAnother) {
    // 0xFFFE is 65534, less 2 for the codes leaves a body of 65532.
    Bytes stream{0, 2, 1, 0, 0xFF, 0xFE, 1, 3};
    stream.resize(4 + 65536);
    EXPECT_TRUE(Deliver(stream));
    EXPECT_TRUE(client.Receive());
    EXPECT_THAT(heard, ElementsAre("push 1/0 of 0", "push 1/3 of 65532"));
}

TEST_F(ClientTest, SendsTheLongestBodyAndRefusesALongerOne) {
    int errors = 0;
    const Log::Listener listener([&](const LogEntry& entry) { errors += entry.severity == Severity::Error; });
    // 65534 and the 2 codes make 65536, one more than the length field holds. The refused request
    // must not stay queued, or the next one with the same codes would be dropped as a duplicate.
    Ask({0, 21}, "too long", Bytes(65534));
    client.Send();
    EXPECT_THAT(wire.sent, IsEmpty());
    EXPECT_EQ(errors, 1);

    Ask({0, 21}, "longest", Bytes(65533));
    client.Send();
    EXPECT_THAT(ByteSpan(wire.sent).first(4), ElementsAre(0xFF, 0xFF, 0, 21));
}

TEST_F(ClientTest, DispatchesWhatCameBeforeThePeerClosed) {
    wire.closed = true;
    Deliver(Bytes{0, 2, 1, 0});
    EXPECT_THAT(heard, ElementsAre("push 1/0 of 0"));
    EXPECT_FALSE(client.Receive());
}

TEST_F(ClientTest, ACallbackThatClosesItEndsTheDispatch) {
    client.SendPacket({cs_pt_request_type::sign, {}, Reply(&owner, [this] { client.Close(); })});
    client.Send();
    // The push behind the reply is already in the buffer and must still not be dispatched.
    EXPECT_FALSE(Deliver(Bytes{0, 2, 0, 13, 0, 2, 1, 0}));
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace cardhall
