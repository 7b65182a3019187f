/*
 * Draws what a seat has in common at every card table. ShowPlayer takes the seat by setting _id,
 * and Hide puts every mark back and sets _id to 0, so the seat can go to someone else. The ring
 * runs as a task in _ring, while Blink hands its timeline to the caller to play.
 */
#include "tablegame/ui_common_player.h"

#include "core/number_format.h"
#include "core/scene_util.h"
#include "net/local_player.h"
#include "tablegame/ui_chat_items.h"
#include "tablegame/ui_emoji_item.h"
#include "ui/player_icon.h"

namespace cardhall {
namespace {

constexpr Color kPlentyOfTime = Color::Hex(0x7dff8a), kHalfTime = Color::Hex(0xffd24a),
                kNoTime = Color::Hex(0xff4a3d);
constexpr Color kDimmed{0.45f, 0.45f, 0.5f, 1};

Color RingColour(float fill) {
    // Full green lasts down to a fill of 0.75. At 0.6 it is 0.4 of the way from yellow to green,
    // and at 0.25 halfway between red and yellow; both branches meet in yellow at 0.5.
    return fill > 0.5f ? Mix(kHalfTime, kPlentyOfTime, std::min(fill * 4 - 2, 1.f))
                       : Mix(kNoTime, kHalfTime, fill * 2);
}

}  // namespace

bool UICommonPlayer::IsSelf() const {
    return _id == Me().playerID();
}

void UICommonPlayer::ShowPlayer(const cs_com_player_info& player) {
    _id = player.id;
    Util::SetPlayerIcon(Icon, player);
    Name->SetText(player.name);
    Level->SetText(Settings().String("level-prefix", "LV.") + std::to_string(player.level));
    Show();
}

void UICommonPlayer::ShowGold(uint64_t gold) {
    Money->SetText(Util::FormatGold(gold));
}

void UICommonPlayer::SetDimmed(bool dimmed) {
    Icon->SetColor(dimmed ? kDimmed : Color::White);
}

void UICommonPlayer::Hide() {
    // The bubble is made at the first chat message, so a seat where nobody has spoken has none.
    if (_chatItem) _chatItem->node().Hide();
    emojiParent->DestroyChildren();
    StopRing();
    BetTip->Hide();
    State->Hide();
    HideBanker();
    SetDimmed(false);
    ShowDefault();
    _id = 0;
}

void UICommonPlayer::ShowOnly(const Ref<Node>& look) {
    // Switches all three, so that exactly one look is on whatever was shown before.
    for (const Ref<Node>& each : {defaultObj, sideObj, detailObj}) each->SetActive(each == look);
}

void UICommonPlayer::ChangePlayerState(cs_com_player_game_status status) {
    using enum cs_com_player_game_status;
    State->SetActive(status != none);
    if (status == leave) State->SetSprite("table/exit");
    if (status == change) State->SetSprite("table/change");
    if (status == watch) State->SetSprite("table/watch");
}

void UICommonPlayer::StartRing(float seconds, float fill) {
    // `passed` goes from 0 to 1. From a fill of 0.8, half the time leaves 0.4.
    const auto show = [this, fill](float passed) {
        surplueTime->SetFillAmount(fill * (1 - passed));
        surplueTime->SetColor(RingColour(fill * (1 - passed)));
    };
    // Draws the start at once, so that the ring doesn't appear with the fill and colour of the
    // last turn.
    show(0);
    surplueTime->Show();
    _ring = Timeline(this).Then(Animate(this, seconds, show).Eased(Ease::Linear)).Play();
}

void UICommonPlayer::StopRing() {
    _ring.Stop();
    // After a stop RingFill reads 1, so a caller who needs the remaining fill must read it first.
    surplueTime->SetFillAmount(1);
    surplueTime->Hide();
}

Timeline UICommonPlayer::Blink(int times) {
    Timeline blink(this);
    // The light comes on when the timeline plays, not when it is built. Each round fades out and
    // in again, so Blink(3) takes 3 seconds and ends lit.
    blink.Call([this] {
        BetTip->SetColor(Color::White);
        BetTip->Show();
    });
    for (int i = 0; i < times; ++i) blink.Then(FadeOut(BetTip, 0.5f)).Then(FadeIn(BetTip, 0.5f));
    return blink;
}

void UICommonPlayer::ShowEmoji(uint8_t emojiId) {
    Util::AddLayout<UIEmojiItem>(emojiParent, "UIEmojiItem")->Play(emojiId, false);
}

void UICommonPlayer::ShowChat(const cs_com_chat& chat) {
    if (!_chatItem) {
        // The bubble hangs beside emojiParent, not in it, because Hide destroys the children of
        // emojiParent and the bubble is kept for reuse.
        _chatItem = Util::AddLayout<UICommonChatItem>(emojiParent->Parent(), "ChatItem");
        _chatItem->node().SetPosition(emojiParent->Position());
    }
    _chatItem->Init(chat, IsRight());
}

bool UICommonPlayer::IsRight() const {
    if (Me().GameType == E_g_game_type::dongwu_caipiao) return true;
    // The digit after "Pos" is the seat's number, so "Pos4" gives 4. A node name shorter than four
    // characters makes at() throw.
    const int number = node().Name().at(3) - '0';
    if (Me().GameType == E_g_game_type::andar_bahar) return number == 1 || number == 3 || number == 4;
    return number < 4;
}

}  // namespace cardhall
