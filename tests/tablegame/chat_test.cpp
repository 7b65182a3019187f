/*
 * Plays chat and emojis at a Teen Patti table with four robots. Lines from robots are spoken on
 * the server's table and arrive at the client after a short step, while the player's own go out by
 * clicks and are checked as the bytes the server recorded. What the client shows is read from
 * three places: bubbles at the seats, the lines visible in the open chat panel, and ChatManager's
 * stored history.
 */
#include "core/hindi_corrector.h"
#include "net/local_player.h"
#include "tablegame/chat_manager.h"
#include "tests/protocol/hex.h"
#include "tests/support/teen_patti_journey.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using Request = cs_game_tp_request_type;

class TableTalk : public TeenPattiJourney {
protected:
    TableTalk() { Sit(4, ""); }

    // Robot 0 shows up at Pos2 and robot 3 at Pos5, since the player's own seat is Pos1. The step
    // gives the push time to arrive.
    void RobotSays(size_t robot, std::string text) {
        Table().Say(*Table().Everyone()[robot], {.content = std::move(text)});
        Step(0.1);
    }

    // Collects only lines that are visible, so the chat panel must be open, and a long history may
    // show fewer lines than are stored.
    std::vector<std::string> History() {
        std::vector<std::string> lines;
        for (Node* node : VisibleNodes("UIChat/scrollRect")) {
            if (node->Name() == "content") lines.push_back(node->Get<Text>()->GetText());
        }
        return lines;
    }
};

TEST_F(TableTalk, ABubbleOpensTowardsTheTableAndGoesByItself) {
    RobotSays(0, "one");
    RobotSays(0, "two");
    RobotSays(3, "three");
    EXPECT_EQ(TextOf("Pos2/chatRight"), "two");
    EXPECT_EQ(TextOf("Pos5/chatLeft"), "three");
    UntilGone("Pos5/ChatItem", 4.1);

    // No one with the id 7 sits here, so the line must stay out of the history.
    Player().Push(cs_game_tp_push_type::chat, cs_com_chat{.player_id = 7, .content = "a stranger"});
    Click("ChatBtn");
    RobotSays(1, "four");
    EXPECT_THAT(History(), ElementsAre("one", "two", "three", "four"));
    // With the panel open, the line goes to the history and no bubble appears at the seat.
    EXPECT_FALSE(Sees("Pos3/ChatItem"));
}

TEST_F(TableTalk, LinesAreTrimmedAndSentNoFasterThanTheInterval) {
    Click("ChatBtn");
    // Blanks alone are trimmed to nothing and not sent, and they don't start the interval either,
    // or "hi" would be held back.
    Type("inputField", "  ");
    Click("sendBtn");
    Type("inputField", "hi ");
    Click("sendBtn");
    Step(0.3);
    // This click comes 0.3 seconds after "hi" and is dropped; the same click 3 seconds later goes
    // through, so two requests are recorded in all.
    Click("rightScrollRect/fastItem");
    Step(3);
    Click("rightScrollRect/fastItem");
    Step(0.3);
    // The expected bodies begin with this id, low byte first: 52 BC 00 00. "hi" then travels with
    // its length of 2, without the trailing blank, and the ready-made line with an empty text.
    ASSERT_EQ(Player().Id(), 0xBC52u);
    EXPECT_THAT(server().Bodies(Request::chat),
                ElementsAre(Hex("52 BC 00 00 00 02 68 69"), Hex("52 BC 00 00 01 00")));
    EXPECT_EQ(History().size(), 2u);
    EXPECT_EQ(SpriteOf("scrollRect/bg"), "table/m_1");
}

TEST_F(TableTalk, ALongHistoryLosesItsOldestLinesAndANewTableHasNone) {
    Click("ChatBtn");
    // The store keeps 50 lines, so after 52 it begins at "3", while the list on screen begins one
    // line later.
    for (int line = 1; line <= 52; ++line) RobotSays(0, std::to_string(line));
    EXPECT_EQ(ChatManager::Instance().GetData(0)->Content, "3");
    EXPECT_EQ(History().front(), "4");
    EXPECT_EQ(History().back(), "52");
    Click("UIChat/close");
    Click("ExitBtn");
    steps::DismissNotices(*this);
    Sit(1, "");
    EXPECT_EQ(ChatManager::Instance().GetChatCount(), 0);
}

TEST_F(TableTalk, AnEmojiPlaysAtTheSeatAndOnlyOwnedPacksCanBeUsed) {
    // Only pack 1 is owned, so the tab of the second pack shows the NoEmoji notice and no items.
    Me().Ps.emoji_list = {1};
    Step(3);
    Click("EmojiBtn");
    Click("Toggle2");
    EXPECT_TRUE(Sees("NoEmoji") && !Sees("UIEmojiPanel/UIEmojiItem"));
    Click("Toggle1");
    Click(*At("UIEmojiPanel/Parent").Child(2));
    Until("Pos1/UIEmojiItem");
    // The pack comes first and then the emoji, counted from 1: Child(2) is the third, hence 03.
    EXPECT_THAT(server().Bodies(Request::send_emoticon), ElementsAre(Hex("01 03")));
    EXPECT_EQ(SpriteOf("Pos1/UIEmojiItem/Image"), "emoticons/love_1");

    Click("EmojiBtn");
    EXPECT_TRUE(Sees("UIEmojiPanel/Shadow"));
    Step(3.2);
    EXPECT_FALSE(Sees("UIEmojiPanel/Shadow") || Sees("Pos1/UIEmojiItem"));
}

}  // namespace

}  // namespace cardhall
