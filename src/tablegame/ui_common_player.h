#pragma once

#include "engine/engine.h"
#include "protocol/common.h"

namespace cardhall {

class UICommonChatItem;

// A seat at any card table, laid out by <Seat>: who sits there, their gold, their marks, the ring that runs
// down during their turn, and what they say.
class UICommonPlayer : public Component {
public:
    // 0 while the seat is empty.
    uint32_t Id() const { return _id; }
    bool IsSelf() const;

    // Empties the seat, and leaves the placeholder. An override calls this too.
    virtual void Hide();

    // The three looks: taken, empty, and empty with a button to sit down.
    void Show() { ShowOnly(detailObj); }
    void ShowDefault() { ShowOnly(defaultObj); }
    void ShowSitButton() { ShowOnly(sideObj); }

    void ShowBanker() { Banker->Show(); }
    void HideBanker() { Banker->Hide(); }
    // The mark of a player who will leave, change table or watch.
    void ChangePlayerState(cs_com_player_game_status status);

    void ShowEmoji(uint8_t emojiId);
    void ShowChat(const cs_com_chat& chat);
    // Whether the chat bubble opens to the right. Seats are named Pos1 to Pos5.
    bool IsRight() const;

    Ref<Picture> Icon = Bind("headScale/Icon");
    Ref<Node> Banker = Bind("Banker");

protected:
    // Takes the seat for that player, and shows their portrait, name and level.
    void ShowPlayer(const cs_com_player_info& player);
    void ShowGold(uint64_t gold);
    // Greys the portrait of a player who is out of the round.
    void SetDimmed(bool dimmed);

    // The ring runs down from `fill`, and stays until it is stopped.
    void StartRing(float seconds, float fill = 1);
    void StopRing();
    float RingFill() const { return surplueTime->FillAmount(); }
    // Shows the light behind the portrait, which goes out and comes back once a second.
    Timeline Blink(int times);

    Ref<Node> defaultObj = Bind("defaultObj"), sideObj = Bind("sideObj"), detailObj = Bind("detailObj");
    Ref<Node> headScale = Bind("headScale");
    Ref<Text> Name = Bind("Name"), Level = Bind("Level"), Money = Bind("Money");
    Ref<Image> State = Bind("State"), surplueTime = Bind("surplueTime"), BetTip = Bind("BetTip");

private:
    void ShowOnly(const Ref<Node>& look);

    Ref<Node> emojiParent = Bind("emojiParent");
    Ref<UICommonChatItem> _chatItem;
    uint32_t _id = 0;
    Task _ring;
};

}  // namespace cardhall
