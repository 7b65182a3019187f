/*
 * Drives the small views around the table: the bet amount that drops into the pot, the win rates,
 * the idle dealer and the change of table. The idle scene is one looping timeline: she ponders
 * first, and then hand, body and card move side by side. Those three parts last equally long, so a
 * change to the timing of one has to be matched in the others.
 */
#include "games/teenpatti/table_views.h"

#include "core/scene_util.h"
#include "net/net_manager.h"
#include "protocol/teen_patti.h"
#include "tables/table_manager.h"

namespace cardhall {
namespace {

// The sprite is set before the size, which is taken from it.
void ShowFrame(Image& image, const SpriteDatabase& frames, std::string_view name) {
    image.SetSprite(frames.find(name));
    image.SetNativeSize();
}

}  // namespace

// Each amount is a new child made from `item`, so several bets can hang over the pot at once.
void BetNumAnim::InitNum(uint64_t amount, std::function<void()> landed) {
    const Ref<Text> number = Util::AddShownChild(Numbers, item);
    number->SetText('+' + std::to_string(amount));
    // The timeline belongs to the number and not to this component, so that Clear, by destroying
    // the numbers, also ends their timelines before `landed` is called.
    Timeline(number)
        .Pause(1)
        .Then(MoveLocalY(number, -25, 0.2f))
        .With(Tint(number, Color::Hex(0xd0be72, 0), 0.2f))
        .Call([number, landed] {
            number->Destroy();
            landed();
        })
        .Play();
}

// The panel is filled only when the answer arrives, pairing the card types of the local table with
// the list from the server.
void UITeenPattiWinRate::RefrushData() {
    NetManager::SendTeenPatti(cs_game_tp_request_type::get_card_info,
                              Awaited(this, [this](const cs_tp_card_info_list& data) {
                                  RefrushPanel(Tables().TpCardTypeTable.GetAllCardType(), data.list);
                              }));
}

void UITeenPattiEmpty::Play() {
    // Run as the first step of the loop, so that every round starts from the same picture whatever
    // the last one left behind.
    const auto reset = [this] {
        Anim4->Hide();
        Anim3->Hide();
        ChangeAnim2("001", {-242.8f, 48});
        ChangeAnim1("001", {-215, -53.3f});
    };
    _tween = Timeline(this)
                 .Call(reset)
                 .Then(Ponder())
                 .Then(RaiseHand())
                 .With(Lean())
                 .With(FlickCard())
                 .Loop()
                 .Play();
}

// One thought takes 0.48 + 3 * 0.24 = 1.2 seconds. Two of them and the closing pause make 2.88.
// The call between them puts back the first frame, as a thought ends on the second.
Timeline UITeenPattiEmpty::Ponder() {
    // clang-format off
    const Timeline thought = Timeline()
        .Pause(0.48f).Call([this] { Anim3->Show(); })
        .Pause(0.24f).Call([this] { ChangeAnim3("001"); })
        .Pause(0.24f).Call([this] { ChangeAnim3("002"); })
        .Pause(0.24f).Call([this] { Anim3->Hide(); });
    // clang-format on
    return Timeline().Then(thought).Call([this] { ChangeAnim3("001"); }).Then(thought).Pause(0.48f);
}

// Five poses of 0.08 seconds and a last one of 0.56 make 0.96, the length that Lean and FlickCard
// share.
Timeline UITeenPattiEmpty::RaiseHand() {
    // clang-format off
    return Timeline()
        .Call([this] { ChangeAnim1("001", {-215, -53.3f}); }).Pause(0.08f)
        .Call([this] { ChangeAnim1("002", {-215, -37.5f}); }).Pause(0.08f)
        .Call([this] { ChangeAnim1("003", {-215, -28.7f}); }).Pause(0.08f)
        .Call([this] { ChangeAnim1("004", {-215, -13.4f}); }).Pause(0.08f)
        .Call([this] { ChangeAnim1("005", {-215, -4}); }).Pause(0.08f)
        .Call([this] { ChangeAnim1("006", {-158, -10.9f}); }).Pause(0.56f);
    // clang-format on
}

// 0.16 + 0.08 + 0.72 = 0.96 seconds. The last pose begins at 0.24, just as the card appears.
Timeline UITeenPattiEmpty::Lean() {
    // clang-format off
    return Timeline()
        .Call([this] { ChangeAnim2("001", {-242.8f, 48}); }).Pause(0.16f)
        .Call([this] { ChangeAnim2("002", {-252.5f, 48}); }).Pause(0.08f)
        .Call([this] { ChangeAnim2("003", {-255, 48}); }).Pause(0.72f);
    // clang-format on
}

Timeline UITeenPattiEmpty::FlickCard() {
    // Scale, place and colour are all set again, because the previous flight has changed them.
    const auto draw = [this] {
        Anim4->SetScale(0.5f);
        Anim4->SetLocalPosition({-257.1f, 54.6f});
        Anim4->SetColor({0, 0, 0, 0.5f});
        Anim4->Show();
    };
    // clang-format off
    return Timeline()
        .Pause(0.24f)
        .Call(draw)
        .Then(MoveLocal(Anim4, {-137.4f, 74.2f}, 0.32f).Eased(Ease::Linear))
            .With(Scale(Anim4, 1, 0.32f)).With(FadeIn(Anim4, 0.24f))
        .Then(MoveLocal(Anim4, {-20.3f, 16.8f}, 0.32f).Eased(Ease::Linear))
            .With(Scale(Anim4, 0.8f, 0.32f)).With(Fade(Anim4, 0.2f, 0.32f))
        .Call([this] { Anim4->Hide(); })
        .Pause(0.08f);
    // clang-format on
}

void UITeenPattiEmpty::ChangeAnim1(std::string_view frame, Vec2 position) {
    ShowFrame(*Anim1, tpAnim1, frame);
    Anim1->SetLocalPosition(position);
}

void UITeenPattiEmpty::ChangeAnim2(std::string_view frame, Vec2 position) {
    ShowFrame(*Anim2, tpAnim2, frame);
    Anim2->SetLocalPosition(position);
}

// The thought takes no position, unlike the hand and the dealer: only its frame changes.
void UITeenPattiEmpty::ChangeAnim3(std::string_view frame) {
    ShowFrame(*Anim3, tpAnim3, frame);
}

void UITeenPattiChangeDesk::ChangeDesk() {
    node().Show();
    ChangeDeskView::ChangeDesk();
}

// Reverses the order of ChangeDesk: the animation is stopped while the node is still shown, and
// then the node is hidden.
void UITeenPattiChangeDesk::StopChangeDesk() {
    ChangeDeskView::StopChangeDesk();
    node().Hide();
}

}  // namespace cardhall
