/*
 * Draws a card from its data and builds the timelines that turn it. InitCard stores the data and
 * picks the side to show. Rotation never decides which side is seen: Back and Font do, so each
 * turn has to swap them at the moment the card is edge-on. A half turn of the whole card cancels
 * the face's own half turn, and LayFaceUp sets both to zero instead.
 */
#include "tablegame/card.h"

#include "core/scene_util.h"
#include "tables/keys.h"

namespace cardhall {
namespace {

constexpr int kJack = 11, kAce = 14;
constexpr Vec3 kTurnedOver{0, 180, 0};
constexpr Color kRedInk = Color::Hex(0xd3202f), kBlackInk = Color::Hex(0x1d1a2e);

// The ace counts as 14, so a number of 1 has no face, and neither has 0 or a suit outside club to
// spade.
bool HasFace(const cs_com_card& card) {
    return card.num >= 2 && card.num <= kAce && card.color >= ToByte(E_g_card_color_type::club) &&
           card.color <= ToByte(E_g_card_color_type::spade);
}

}  // namespace

void Card::InitCard(const cs_com_card& data) {
    // Stored before the check, so Data() returns the latest card even while the back is showing.
    _data = data;
    if (!HasFace(data)) return Back();
    Font();
    DrawFace();
}

void Card::Back() {
    FontObj->Hide();
    BackObj->Show();
}

void Card::Font() {
    FontObj->Show();
    BackObj->Hide();
}

void Card::DrawFace() {
    const bool isRed =
        _data.color == E_g_card_color_type::diamond || _data.color == E_g_card_color_type::heart;
    for (const Ref<Image>& corner : {Num1, Num2}) {
        corner->SetSprite(fmt::format("card/{}", _data.num));
        corner->SetNativeSize();
        corner->SetColor(isRed ? kRedInk : kBlackInk);
    }
    const std::string suit = fmt::format("card/color_{}", _data.color);
    Color1->SetSprite(suit);
    Color2->SetSprite(suit);

    // The ace lies above the jack in number, so it has to be excluded by name.
    const bool isCourt = _data.num >= kJack && _data.num != kAce;
    // The ace takes index 0, a 2 index 1, a 10 index 9, and 11 to 13 all share index 10. This
    // relies on HasFace: a number of 0 would give index -1.
    const Ref<Node>& centre = Centres[_data.num == kAce ? 0 : std::min<int>(_data.num, kJack) - 1];
    for (const Ref<Node>& each : Centres) each->SetActive(each == centre);
    const std::string picture = isCourt ? fmt::format("card/color_{}_{}", _data.num, _data.color) : suit;
    for (const Ref<Node>& pip : centre->Children()) pip->Get<Image>()->SetSprite(picture);
}

void Card::LayFaceUp(const cs_com_card& data) {
    node().SetRotation({0, 0, 0});
    Revevert();
    InitCard(data);
}

Timeline Card::TurnUp(const cs_com_card& data) {
    const auto layFaceDown = [this] {
        Back();
        node().SetRotation({0, 0, 0});
        FontObj->SetLocalRotation(kTurnedOver);
    };
    // Even, so that the sides swap just as the card is seen edge-on.
    return Timeline(this)
        .Call(layFaceDown)
        .Then(Rotate(this, kTurnedOver, 0.5f).Eased(Ease::InOutQuad))
        .With(Timeline().Pause(0.25f).Call([this, data] { InitCard(data); }));
}

// The back appears at 90 degrees, when neither side can be seen. A card left at 180 by TurnUp
// swings to 90 and returns; one at 0 carries on through. Both end at 180.
Timeline Card::TurnDown() {
    return Timeline(this)
        .Then(Rotate(this, {0, 90, 0}, 0.1f))
        .Call([this] { Back(); })
        .Then(Rotate(this, kTurnedOver, 0.1f));
}

CommonCard Util::NewCard(const Ref<Node>& parent, float scale) {
    CommonCard card = AddLayout<Card>(parent, "Card");
    card->node().SetScale(scale);
    return card;
}

}  // namespace cardhall
