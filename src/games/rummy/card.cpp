/*
 * Draws a card and lets the player handle it. InitCard looks the face up in RummyManager and fills
 * the images from it; UIRummyCard adds a resting place, which Rest sets and which lifting and
 * reverting move the card to. InitCanDrag hooks up the gestures, and the end of a drag goes to the
 * callback given there, which decides what the drop means. While the manager's dontDragCard is
 * set, a drag neither starts, moves the card nor reports its end.
 */
#include "games/rummy/card.h"

#include "games/rummy/manager.h"
#include "tablegame/card.h"
#include "ui/event_listener.h"

namespace cardhall {
namespace {

constexpr Color kWildTint = Color::Hex(0xcad5fd);
constexpr Color kNotAvailableTint = Color::Hex(0xa0a0a0);
constexpr Color kBlackInk = Color::Hex(0x1b1730);
constexpr Color kRedInk = Color::Hex(0xd3202f);
constexpr int kJokerSprite = 15;

bool DragsAreBarred() {
    return RummyManager::Instance().dontDragCard;
}

}  // namespace

Color RummyCard::InkOf(const rummy::Face& face) {
    return face.IsBlack() ? kBlackInk : kRedInk;
}

// A face with num 0 has nothing to draw, so the back is shown and the node keeps its name.
// SetSpecil reads the wild flag stored here, so it must come after the lookup.
void RummyCard::InitCard(uint8_t id, bool isInitSpecil) {
    _id = id;
    _data = RummyManager::Instance().FaceOf(id);
    if (_data.num != 0) {
        Font();
        Num();
        node().SetName(std::to_string(id));
    } else {
        Back();
    }
    if (isInitSpecil) SetSpecil();
}

void RummyCard::Num() {
    num->SetSprite(Find(std::to_string(IsJoker() ? kJokerSprite : _data.HighNum())));
    num->SetNativeSize();
    num->SetColor(InkOf(_data));

    const bool isCourt = _data.num >= rummy::kJack && _data.num <= rummy::kKing;
    const Sprite* suit = Find(fmt::format("color_{}", _data.color));
    color->SetSprite(suit);
    color->SetActive(!IsJoker());
    pip->SetSprite(suit);
    pip->SetActive(!IsJoker() && !isCourt);
    joker->SetActive(IsJoker());
    image->SetActive(isCourt);
    if (isCourt) image->SetSprite(Find(fmt::format("rummy_{}_{}", _data.num, _data.IsBlack() ? 2 : 1)));
}

void RummyCard::Font() {
    if (_data.num == 0) return;
    fontObj->Show();
    backObj->Hide();
}

void RummyCard::Back() {
    backObj->Show();
    fontObj->Hide();
}

void RummyCard::BlackBack() {
    backObj->SetColor(Card::kDarkBack);
}

void RummyCard::SetSpecil() {
    specil->SetActive(IsSpecil());
    color->SetScale(IsSpecil() ? 0.5f : 1);
    // White goes on first because it also covers fontObj; the other way round it would wipe out
    // the wild tint.
    SetNormal();
    if (IsSpecil()) fontObj->SetColor(kWildTint);
}

void RummyCard::SetNormal() {
    TintFace(Color::White);
}

void RummyCard::SetNotGet() {
    TintFace(kNotAvailableTint);
}

void RummyCard::TintFace(Color tint) {
    // num is left out, so the red or black ink set in Num survives the tint.
    for (const Ref<Image>& part : {fontObj, image, color, pip}) part->SetColor(tint);
}

void UIRummyCard::Init(uint8_t id, bool isInitSpecil) {
    InitCard(id, isInitSpecil);
    node().SetScale(kInHand);
}

void UIRummyCard::InitCanDrag(std::function<void()> dropped) {
    UIEventListener& listener = UIEventListener::Get(this);
    listener.onBeginDrag = [this](Node&, const GestureEvent&) { OnBeginDrag(); };
    listener.onDrag = [this](Node&, const GestureEvent& event) { OnDrag(event.position); };
    listener.onEndDrag = [this, dropped](Node&, const GestureEvent&) { OnEndDrag(dropped); };
}

void UIRummyCard::RemoveDrag() {
    UIEventListener& listener = UIEventListener::Get(this);
    listener.onClick = nullptr;
    listener.onBeginDrag = listener.onDrag = listener.onEndDrag = nullptr;
    _verAnim.Stop();
    _isDrag = false;
}

void UIRummyCard::OnBeginDrag() {
    if (DragsAreBarred()) return;
    _verAnim.Stop();
    _isDrag = true;
    node().BringToFront();
}

void UIRummyCard::OnDrag(Vec2 pointer) {
    if (_isDrag && !DragsAreBarred()) node().SetPosition(pointer);
}

void UIRummyCard::OnEndDrag(const std::function<void()>& dropped) {
    // Rest and RemoveDrag clear _isDrag, so a drag that they cut short ends here without a call to
    // dropped.
    if (std::exchange(_isDrag, false) && !DragsAreBarred()) dropped();
}

void UIRummyCard::Rest(float x, int index) {
    _verAnim.Stop();
    _isDrag = false;
    _startPos = {x, 0};
    _tranIndex = index;
    node().SetLocalPosition(_startPos);
    node().SetScale(kInHand);
    node().SetSiblingIndex(index);
}

void UIRummyCard::Lift(float y) {
    // The x from Rest is kept and the new y is stored, so MoveRevert later returns a raised card
    // to its raised place.
    _startPos.y = y;
    _verAnim = Timeline(this).Then(MoveLocal(this, _startPos, 0.1f)).Play();
}

void UIRummyCard::MoveRevert() {
    // OnBeginDrag brought the card to the front, so its order among its siblings has to be put
    // back too.
    node().SetSiblingIndex(_tranIndex);
    _verAnim = Timeline(this).Then(MoveLocal(this, _startPos, 0.2f)).Play();
}

void UIRummyCard::MoveToSlot(Vec2 slot) {
    _verAnim = Timeline(this).Then(MoveTo(this, slot, 0.1f)).With(Scale(this, kOnTable, 0.1f)).Play();
}

}  // namespace cardhall
