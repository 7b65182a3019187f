/*
 * Holds two chapters: a scripted round of Teen Patti with a look at chat, help and a second table,
 * and the making of a friend room. The cards and the robots' moves are arranged before a table is
 * entered, and the clicks that follow rely on that script, so the two have to be changed together.
 * The parts of the round run in a fixed order, each leaving the table at the point where the next
 * one starts waiting.
 */
#include "tools/drive/teen_patti_steps.h"
#include "tools/drive/tour/chapters.h"

namespace cardhall::tour {
namespace {

using enum standin::teenpatti::Move;

void PictureAfter(Tour& tour, double seconds, std::string_view what) {
    tour.Step(seconds);
    tour.Picture(fmt::format("UITeenPattiPanel-{}", what));
}

void Deal(Tour& tour) {
    tour.Until("BankerToken");
    PictureAfter(tour, 0.35, "boot");
    // The seconds count on from the last picture, so this one comes 3.35 seconds after the token
    // appears.
    PictureAfter(tour, 3, "deal");
    tour.Until("BlindBtn");
    PictureAfter(tour, 1.5, "blind");
}

// Goes the same way as PeekAtTeenPatti, but stops for pictures between the steps, and ends when
// the player can bet on the opened cards.
void Peek(Tour& tour) {
    tour.Click("SeeBtn");
    tour.Until("LookCard/Right");
    PictureAfter(tour, 0.3, "peek");
    tour.Drag("LookCard", {300, 0});
    PictureAfter(tour, 1, "peek-pure-sequence");
    tour.Until("ChaalBtn");
    tour.Step(0.3);
    tour.Picture("UITeenPattiPanel");
}

void SideShows(Tour& tour) {
    steps::PlayTeenPatti(tour, "SideShowBtn");
    PictureAfter(tour, 0.5, "side-show-waiting");
    tour.Until("Side/Result");
    PictureAfter(tour, 1.9, "side-show-versus");
    PictureAfter(tour, 1.2, "side-show-won");
    // This time a robot asks the player, by the SideShow in the script.
    tour.Until("AgreeBtn");
    PictureAfter(tour, 1.3, "side-show-asked");
    // Refused, so that both hands stay in for the show that ends the round.
    tour.Click("UnAgreeBtn");
}

void Settle(Tour& tour) {
    steps::PlayTeenPatti(tour, "ShowBtn");
    PictureAfter(tour, 1.45, "reveal");
    tour.Until("Pos1/WinNum");
    PictureAfter(tour, 0.5, "settlement");
}

void Talk(Tour& tour) {
    // The player must still be at the table, as the room is dereferenced unchecked, and index 3
    // below needs all four robots.
    auto& room = *steps::TeenPatti(tour).RoomOf(tour.server().Player());
    const auto robots = room.Everyone();
    room.Say(*robots[0], {.chat_id = 2});
    room.Say(*robots[3], {.content = "क्या बात है! आज तो आपकी किस्मत चमक रही है"});
    tour.ClickWhenReady("EmojiBtn");
    tour.Step(0.3);
    tour.Picture("UIEmojiPanel");
    tour.Click("UIEmojiPanel/UIEmojiItem");
    PictureAfter(tour, 0.5, "chat-and-emoji");
    tour.Click("ChatBtn");
    tour.Type("inputField", "Thank you all, what a lovely hand to be given!");
    tour.Click("sendBtn");
    tour.Step(0.3);
    tour.Picture("UIChat");
    tour.Click("UIChat/close");
}

}  // namespace

void TeenPatti(Tour& tour) {
    steps::ReachLobby(tour, LanguageEnum{tour.Language});
    // The second seat starts, and a Look doesn't end a turn. Robot 2 raises, 3 looks and packs, 4
    // looks and plays on with JC 6S 2D until the player's side show puts it out. Robot 1 looks and
    // asks for a side show, which the player refuses, and 2 packs. That leaves QH KH AH against 9S
    // 9D 4C, so the Show button is there.
    steps::ArrangeTeenPatti(tour, 4, "9S 9D 4C  10C 7D 2S  3D 5C 8H  JC 6S 2D  QH KH AH",
                            {Raise, Look, Pack, Look, Chaal, Look, SideShow, Pack});
    // A pure sequence would win a share of the jackpot, whose popup has a chapter of its own.
    tour.server().Faults.DropFrames.insert(cs_game_tp_push_type::audit_bonus_reward);
    steps::EnterRoom(tour, E_g_game_type::teen_patti, 2);
    Deal(tour);
    Peek(tour);
    SideShows(tour);
    Settle(tour);
    Talk(tour);

    tour.Click("HelpBtn");
    PictureAfter(tour, 0.2, "help");
    tour.Click("CloseHelp");
    // Arranged before the change of table, which deals from it. With no moves listed the robot
    // packs when asked, but the second seat, here the player's, has the first turn, so there is
    // time to peek at the three kings.
    steps::ArrangeTeenPatti(tour, 1, "2C 7D 9S  KS KD KH", {});
    tour.Click("ChangeBtn");
    tour.Until("UIComonChangeDesk");
    tour.Step(0.6);
    tour.Picture("UIComonChangeDesk");
    steps::PeekAtTeenPatti(tour);
    PictureAfter(tour, 0.7, "peek-trail");
    PictureAfter(tour, 0.65, "peek-trail-title");
}

void FriendRoom(Tour& tour) {
    steps::ReachLobby(tour, LanguageEnum{tour.Language});
    // ClickRoom and not EnterRoom, because this tile opens a panel, and there is no table to wait
    // for yet.
    steps::ClickRoom(tour, E_g_game_type::teen_patti, ToByte(E_g_tp_room_type::friend_room));
    tour.Step(0.3);
    tour.Picture("UIFriendPanel");
    tour.Click("UIFriendPanel/JoinRoom");
    // Enters 4072 for the picture only. The toggle below leads back to the first step, where a
    // room of the player's own is created.
    for (const char* key : {"Btns/4", "Btns/0", "Btns/7", "Btns/2"})
        tour.Click(fmt::format("UIFriendPanel/{}", key));
    tour.Picture("UIFriendPanel-number");
    tour.Click("step1Toggle");
    tour.Click("UIFriendPanel/CreateRoom");
    tour.Picture("UIFriendPanel-boot");
    tour.Click("CreatePanel/2");
    PictureAfter(tour, 3.5, "friend-room");
}

}  // namespace cardhall::tour
