/*
 * These tests play a friend room from both sides: the real client clicks through its screens,
 * while a second client exchanges bare frames with the same server. The fixture brings the client
 * to the friend room choice, and each test then lets one side open a room and the other join by
 * its number. What the screen shows is compared with the frames the server received and sent.
 */
#include "tables/local_text.h"
#include "tests/protocol/hex.h"
#include "tests/support/teen_patti_journey.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using Request = cs_game_tp_request_type;
using Push = cs_game_tp_push_type;

// A second client, which speaks the protocol and has no screen.
class Friend {
public:
    explicit Friend(standin::Server& server) : _link(server.Connect()) {
        const std::string answer = server.AnswerWeb("/test_login", R"({"user_name":"friend"})").body;
        const std::string_view key = R"("session":")";
        Send(cs_pt_request_type::login,
             Encode(cs_pt_login{.session = answer.substr(answer.find(key) + key.size(), 32)}));
    }

    void Send(FrameCodes codes, const Bytes& body = {}) { _link->Write(BuildFrame(codes, body)); }

    // The next frame of that kind.
    template <class Body>
    Body Read(FrameCodes codes) {
        // There is one read from the link per call, so the wanted frame must already have arrived.
        // Frames passed over on the way are used up and can't be asked for later.
        Body body;
        _frames.Filled(_link->Read(_frames.Space()));
        while (const auto frame = _frames.Next()) {
            if (frame->codes == codes && Decode(frame->body, body)) return body;
        }
        ADD_FAILURE() << "no such frame came";
        return body;
    }

private:
    std::shared_ptr<standin::Connection> _link;
    FrameBuffer _frames;
};

class FriendRoom : public TeenPattiJourney {
protected:
    FriendRoom() {
        Player();
        steps::ClickRoom(*this, E_g_game_type::teen_patti, ToByte(E_g_tp_room_type::friend_room));
    }

    void Press(std::string_view keys) {
        for (const char key : keys) Click(fmt::format("step2Obj/Btns/{}", key));
    }

    // The tip is also closed, so that the next click reaches the panel below it.
    void ExpectTip(std::string_view key) {
        Until("UITipPanel");
        EXPECT_EQ(TextOf("UITipPanel/Content"), LocalText(key));
        Click("UITipPanel/OkBtn");
    }
};

TEST_F(FriendRoom, AFriendJoinsByTheNumberShownAndSeesNoCardsOfTheHost) {
    Click("UIFriendPanel/CreateRoom");
    Click("CreatePanel/4");
    ExpectTip("money_is_not_min_limit");
    Click("CreatePanel/3");
    Until("Empty");
    // Only the choice of 3 was sent; the refused 4 never left the client.
    EXPECT_THAT(server().Bodies(Request::create_friend_room), ElementsAre(Hex("03")));
    EXPECT_FALSE(IsEnabled("ChangeBtn"));

    Friend guest(server());
    guest.Send(Request::join_friend_room,
               Encode(cs_com_uint32{.value = static_cast<uint32_t>(std::stoul(TextOf("Number")))}));
    EXPECT_EQ(guest.Read<cs_game_tp_room_info>(Push::init_room_info).players.size(), 2u);
    steps::PeekAtTeenPatti(*this);
    UntilGone("LookCard");
    EXPECT_EQ(TextOf("Pos1/Money"), "19,800");
    EXPECT_FALSE(Sees("WinRate"));

    // The guest asks for the room again after the host's peek, when there are cards that the
    // snapshot could give away.
    guest.Send(Request::join_room, Hex("14"));
    for (const auto& player : guest.Read<cs_game_tp_room_info>(Push::init_room_info).players) {
        EXPECT_TRUE(player.card_list.cards.empty());
    }
    guest.Send(Request::bet, Hex("01"));
    Until("ChaalBtn");
    EXPECT_EQ(TextOf("ChaalLabel"), "800");

    steps::CutAndRelogin(*this);
    Step(0.5);
    EXPECT_EQ(TextOf("Number"), std::to_string(Table().Number));
    ExpectTrueGold();
}

TEST_F(FriendRoom, ATypedNumberLeadsToAWaitForTheNextRound) {
    Friend host(server());
    host.Send(Request::create_friend_room, Hex("01"));
    const uint32_t number = host.Read<cs_game_tp_room_info>(Push::init_room_info).room_id;
    host.Send(Request::test_add_robot);

    Click("UIFriendPanel/JoinRoom");
    Press("X9O00001");
    Click("intoGameBtn");
    Press("5X23");
    Click("intoGameBtn");
    ExpectTip("invalid_friend_room");
    // O empties the field and X takes back one digit. The first try leaves 00001, too short to be
    // sent; then 5 is taken back, 2 makes 000012, and the 3 no longer fits. So the one request
    // carries 12.
    EXPECT_THAT(server().Bodies(Request::join_friend_room), ElementsAre(Hex("0C 00 00 00")));

    Step(2);
    // The refused number is still in the field, so O has to clear it first.
    Press("O" + std::to_string(number));
    Click("intoGameBtn");
    Until("waitObj");
    EXPECT_FALSE(Sees("SeeBtn"));
    UntilState(State::ready);
    UntilGone("waitObj", 1);
}

}  // namespace

}  // namespace cardhall
