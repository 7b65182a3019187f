#include "standin/server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets.h"

namespace cardhall::standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kGuest = R"({"user_id":"","token":"","channel":"0","device_id":"phone","type":0})";

class StandIn : public testing::Test {
protected:
    // Cuts the 32 characters after the session key straight out of the answer's text, so it relies
    // on the key being written without blanks.
    std::string SessionFor(std::string_view path, std::string_view record) {
        const std::string answer = server.AnswerWeb(path, record).body;
        const std::string_view key = R"("session":")";
        return answer.substr(answer.find(key) + key.size(), 32);
    }

    static Bytes Drain(Connection& link) {
        Bytes bytes(FrameBuffer::RecvBufSize);
        // Read returns how many bytes it delivered, and the buffer shrinks to that, so an idle
        // connection gives an empty result.
        bytes.resize(link.Read(bytes));
        return bytes;
    }

    cs_pt_player_state Present(const std::string& session) {
        link = server.Connect();
        link->Write(BuildFrame(cs_pt_request_type::login, Encode(cs_pt_login{.session = session})));
        const Bytes reply = Drain(*link);
        cs_pt_player_state state;
        // The first four bytes are the length and the type; the state starts after them.
        EXPECT_TRUE(Decode(ByteSpan(reply).subspan(4), state));
        return state;
    }

    cs_pt_player_state LogIn(std::string_view path = "/login", std::string_view record = kGuest) {
        return Present(SessionFor(path, record));
    }

    // Declared before link, so the server is built first and the connection pointer is released
    // before it goes.
    Server server{1, AssetRoot()};
    std::shared_ptr<Connection> link;
};

TEST_F(StandIn, ANewAccountHasGoldAMailANoticeAndAnItem) {
    const cs_pt_player_state state = LogIn();
    EXPECT_EQ(state.error, 0);
    EXPECT_GT(state.gold, 0u);
    EXPECT_FALSE(state.mails.empty());
    EXPECT_FALSE(state.notices.empty());
    EXPECT_FALSE(state.items.empty());
}

TEST_F(StandIn, EachKindOfLoginFindsItsOwnAccountAgain) {
    // The word "phone" serves as device id, user id and user name in turn, so three different ids
    // show that the kinds of login don't share accounts.
    const std::pair<const char*, const char*> logins[] = {
        {"/login", kGuest},
        {"/login", R"({"user_id":"phone","token":"t","channel":"0","device_id":"","type":1})"},
        {"/test_login", R"({"user_name":"phone"})"},
    };
    std::set<uint32_t> ids;
    for (const auto& [path, record] : logins) {
        const uint32_t id = LogIn(path, record).player_info.id;
        // The second login goes by the reconnecting path with the same record and must reach the
        // same account.
        EXPECT_EQ(LogIn("/disconnect", record).player_info.id, id) << record;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(StandIn, ASessionServesOnceAndANewLoginEndsTheOldConnection) {
    const std::string session = SessionFor("/login", kGuest);
    Present(session);
    const auto first = link;
    // The session was used up by the first Present, so this one is refused with error 3 and leaves
    // the first connection open.
    EXPECT_EQ(Present(session).error, 3);
    EXPECT_TRUE(first->IsOpen());

    LogIn();
    EXPECT_FALSE(first->IsOpen());
    // A closed connection can still be read: one frame of length 3 waits there, with a body of the
    // single byte 7. The login reply isn't in it, since Present has already drained that.
    EXPECT_THAT(Drain(*first), ElementsAre(0, 3, 1, 1, 7));
}

TEST_F(StandIn, BadInputGetsAnErrorOrAClosedConnection) {
    // In turn: nothing, broken JSON, an array instead of an object, a number where a string
    // belongs, and a record that lacks fields.
    for (const char* record : {"", "[", "[1]", R"({"device_id":7})", R"({"type":1,"user_id":"a"})"}) {
        EXPECT_EQ(server.AnswerWeb("/login", record).status, 400) << record;
    }
    EXPECT_EQ(server.AnswerWeb("/elsewhere", "").status, 404);
    EXPECT_THAT(server.AnswerWeb("/check_version", "").body, HasSubstr(R"("version":7)"));

    // A connection that hasn't logged in is closed at its first frame of another type.
    const auto stranger = server.Connect();
    stranger->Write(Bytes{0, 2, 0, 27});
    EXPECT_FALSE(stranger->IsOpen());

    // A length too short to hold a type, a length of 65535, type 256, and type 21 with a stray
    // byte as its body. Each closes the connection, so every round logs in afresh.
    const Bytes closing[] = {{0, 1, 0}, {0xFF, 0xFF}, {0, 2, 1, 0}, {0, 3, 0, 21, 9}};
    for (const Bytes& bytes : closing) {
        LogIn();
        link->Write(bytes);
        EXPECT_FALSE(link->IsOpen());
    }

    LogIn();
    // Unlike those, a well-formed frame of type 200 is answered, under its own type and with the
    // byte 1.
    link->Write(Bytes{0, 2, 0, 200});
    EXPECT_THAT(Drain(*link), ElementsAre(0, 3, 0, 200, 1));
}

TEST_F(StandIn, AWonRoundCountsForStatisticsTaskAndLevel) {
    const size_t mails = LogIn().mails.size();
    Account& player = server.Player();
    // The rounds bring 60 + 5 = 65 experience. Level 2 with 25 left over means that 40 went into
    // the step up. The lost round adds to lose_times but not to the task's count.
    player.RecordRound(E_g_game_type::teen_patti, true, 700, 60);
    player.RecordRound(E_g_game_type::teen_patti, false, 0, 5);

    EXPECT_EQ(player.Statistics.max_win_gold, 700u);
    EXPECT_EQ(player.Statistics.data_list[0].win_times, 1u);
    EXPECT_EQ(player.Statistics.data_list[0].lose_times, 1u);
    EXPECT_EQ(player.State.task_list[0].count, 1);
    EXPECT_EQ(player.Info().level, 2);
    EXPECT_EQ(player.Info().exp, 25u);
    EXPECT_EQ(player.State.mails.size(), mails + 1);

    // A day of 86400 seconds sets the task's count back to nothing.
    server.Advance(86400);
    EXPECT_EQ(player.State.task_list[0].count, 0);
}

TEST(StandInClock, RunsCallsInOrderAtTheirOwnTimeUnlessCancelled) {
    Clock clock;
    std::vector<double> times;
    const auto note = [&] { times.push_back(clock.Now()); };
    Timer cancelled = clock.After(1, note);
    // The inner call is set while the clock stands at 2, so it falls due at 5 and not at 3 after
    // the end of Advance. Its Timer has to be stored, because dropping a Timer cancels the call,
    // as the nullptr below does; Later gives no handle to keep.
    Timer chained = clock.After(2, [&] { chained = clock.After(3, note); });
    clock.Later(4, note);
    cancelled = nullptr;

    clock.Advance(10);
    EXPECT_THAT(times, ElementsAre(4, 5));
}

}  // namespace
}  // namespace cardhall::standin
