/*
 * Keeps the own hand in two forms that must agree: _hand has the order and grouping of the ids,
 * _cardDic the widget for each id. A change goes into both first; then SortCard lays the widgets
 * out, reports the player's own changes to the server and refreshes tags and score. Dealt cards
 * are merely filed until AutoGroup places them; a drawn one is in _cardDic from AddDrawCard on and
 * joins _hand in DrawCard. The end of a drag arrives in CheckDrag, which chooses between show,
 * discard, regrouping and a return.
 */
#include "games/rummy/card_pile.h"

#include "core/event_manager.h"
#include "core/scene_util.h"
#include "core/sound_manager.h"
#include "games/rummy/panel.h"
#include "net/net_manager.h"
#include "ui/event_listener.h"

namespace cardhall {
namespace {

bool IsWithin(Vec2 position, Vec2 centre, Vec2 size) {
    return Box{centre - size / 2.f, centre + size / 2.f}.Contains(position);
}

}  // namespace

RummyCardPile::RummyCardPile()
    : _manager(RummyManager::Instance()), _hand([this](uint8_t card) { return _manager.FaceOf(card); }) {}

void RummyCardPile::OnCreate() {
    EventManager::Subscribe(SCEvent::ChangeFont, this, [this] {
        if (!_cardGroupTypes.empty()) ShowTags();
    });
}

void RummyCardPile::InitPanel(UIRummyPanel& panel) {
    // SortCard and CheckDrag use _panel without a check, so this must run before cards are laid
    // out.
    _panel = panel;
}

void RummyCardPile::Clear() {
    _hand.Clear();
    _cardDic.clear();
    _cardGroupTypes.clear();
    _chooseCard.clear();
    _endX = 0;
    node().DestroyChildren();
}

void RummyCardPile::InitGroups(const std::vector<cs_rummy_group>& groups) {
    Clear();
    _hand.Restore(groups);
    for (const RummyGroup& group : _hand.Groups()) {
        for (const uint8_t id : group.Cards) {
            UIRummyCard& card = RummyManager::NewCard(this);
            card.Init(id, true);
            Hold(card);
            Offer(card);
        }
    }
    SortCard(false, true);
}

// A card that the server names twice is still one card.
void RummyCardPile::Hold(UIRummyCard& card) {
    // Whatever widget is filed under this id is destroyed, so the same widget must not be held
    // twice: DrawCard therefore leaves the filing to AddDrawCard.
    if (const Ref<Node> twin = GetCard(card.Guild())) twin->Destroy();
    _cardDic[card.Guild()] = card;
}

void RummyCardPile::Offer(UIRummyCard& card) {
    OnSilentClick(card, this, [this, &card] { OnClickCard(card); });
    card.InitCanDrag([this, &card] { CheckDrag(card); });
}

void RummyCardPile::DealCard(UIRummyCard& card) {
    Hold(card);
    _hand.Deal(card.Guild());
}

void RummyCardPile::AutoGroup() {
    for (const auto& [id, card] : _cardDic) Offer(*card);
    _hand.Sort();
    // The layout goes to the server now, but tags and score wait for a later CheckCardGroupType.
    SortCard(false, false);
}

void RummyCardPile::InitCardSpecil() {
    for (const auto& [id, card] : _cardDic) card->SetSpecil();
}

void RummyCardPile::AddDrawCard(UIRummyCard& card) {
    Hold(card);
}

void RummyCardPile::DrawCard(UIRummyCard& card) {
    Offer(card);
    _hand.Draw(card.Guild());
    SortCard(true, true);
    _manager.dontDragCard = false;
}

void RummyCardPile::Discard(uint8_t id) {
    // Both stores drop the card before the layout, since SortCard dereferences the widget of every
    // id in _hand.
    _cardDic.erase(id);
    _hand.Remove(id);
    SortCard(true, true);
    _manager.dontDragCard = false;
}

void RummyCardPile::AddGroup() {
    if (ChooseCount() < 2) return;
    _hand.Group(_chooseCard);
    newGroupId = 0;
    SortCard(false, true);
}

Ref<UIRummyCard> RummyCardPile::GetCard(uint8_t id) const {
    const auto card = _cardDic.find(id);
    return card != _cardDic.end() ? card->second : nullptr;
}

void RummyCardPile::UpdateCardGroup() const {
    NetManager::SendRummy(cs_rummy_request_type::group_update, GetGroups());
}

// Must not be called for an empty hand: the count less one would wrap round, and AnyCard needs a
// card. With a layout width of 200, OffsetX is 70 and GroupX 90, so 13 cards in 4 groups span 3 *
// 90 + 12 * 70 = 1110, and SortCard starts at -555.
float RummyCardPile::Span() const {
    const auto gaps = [](size_t count) { return static_cast<float>(count - 1); };
    return AnyCard().GroupX() * gaps(_hand.Groups().size()) + AnyCard().OffsetX() * gaps(_hand.CardCount());
}

// The server knows of a draw or a discard already, so only the player's own changes are sent.
void RummyCardPile::SortCard(bool isDraw, bool isNeedCheck) {
    ClearChoseCard();
    _endX = _hand.CardCount() > 0 ? -Span() / 2 : 0;
    int index = 0;
    for (const RummyGroup& group : _hand.Groups()) {
        for (const uint8_t id : group.Cards) {
            GetCard(id)->Rest(_endX, index++);
            _endX += AnyCard().OffsetX();
        }
        // After the last group this leaves _endX where a new group would start, which
        // GetDrawCardPos returns for the next drawn card.
        _endX += AnyCard().GroupX();
    }
    // In a full hand the next card joins the last group.
    if (_hand.Groups().size() >= RummyHand::MAXGROUPCOUNT) _endX -= AnyCard().GroupX();

    if (!isDraw) UpdateCardGroup();
    if (isNeedCheck) CheckCardGroupType();
}

void RummyCardPile::ShowTags() {
    for (const Ref<Node> tag : std::exchange(_cardGroupTypes, {})) tag->Destroy();
    for (size_t id = 0; id < _hand.Groups().size(); ++id) {
        const RummyGroup& group = _hand.Groups()[id];
        if (group.Cards.size() < rummy::kSmallestMeld) continue;
        const Ref<CardGroupType> tag = Util::AddLayout<CardGroupType>(this, "RummyGroupTag");
        tag->node().SetName(fmt::format("Tag{}", id));
        tag->InitSize(*GetCard(group.Cards.front()), *GetCard(group.Cards.back()));
        tag->InitText(group.Label.key);
        tag->ChangeBackImage(group.Label.state);
        _cardGroupTypes.push_back(tag);
    }
}

void RummyCardPile::CheckCardGroupType() {
    ShowTags();
    // Taking the id out resets it, so a later refresh of the tags makes no sound.
    if (const int id = std::exchange(newGroupId, -1); id >= 0) {
        const bool isValid = _hand.Groups()[static_cast<size_t>(id)].Label.IsEffective();
        SoundManager::Instance().PlayMore(isValid ? "rummy_group_vaild" : "rummy_group_invalid");
    }
    const int score = std::min<int>(_hand.Deadwood(), _manager.roomInfo.max_loss_points);
    EventManager::Notify(SCEvent::rummy_show_score, score);
}

void RummyCardPile::InitDropMask(Node& mask) const {
    constexpr float kMargin = 10;
    if (_hand.CardCount() == 0) return;
    mask.SetLocalPosition({0, node().LocalPosition().y});
    // The span runs between card centres; two OffsetX, together the width of one shown card, cover
    // the outer halves.
    mask.SetSize(Vec2(Span() + 2 * AnyCard().OffsetX(), node().Height()) + kMargin);
    mask.Show();
}

void RummyCardPile::OnClickCard(UIRummyCard& card) {
    if (card.IsDrag()) return;
    SoundManager::Instance().Play("rummy_click_card");
    AddChooseCard(card);
}

void RummyCardPile::AddChooseCard(UIRummyCard& card) {
    if (std::erase(_chooseCard, card.Guild()) > 0) {
        card.MoveDown();
    } else {
        _chooseCard.push_back(card.Guild());
        card.MoveUp();
    }
    _panel->OnChooseCards(ChooseCount());
}

void RummyCardPile::ClearChoseCard() {
    _chooseCard.clear();
    _panel->OnChooseCards(0);
}

void RummyCardPile::CheckDrag(UIRummyCard& card) {
    const auto self = _manager.GetSelfServerPlayer();
    const Node& slot = *_panel->showHere;
    // A confirmed hand is final: every drag goes back.
    if (self && self->is_confirm) return card.MoveRevert();
    if (CanDiscard() && IsWithin(card.node().Position(), slot.Position(), slot.Size()))
        return AskToShow(card);
    if (CanDiscard() && _manager.IsOwnTurn() && IsThrownAway(card)) {
        // SortCard sends nothing after a draw, so the layout with the drawn card in it goes out
        // here, ahead of the discard.
        UpdateCardGroup();
        return NetManager::SendRummy(cs_rummy_request_type::discard, cs_com_uint8{.value = card.Guild()},
                                     Awaited());
    }
    if (const UIRummyCard* target = CardBeneath(card)) {
        _hand.Move(card.Guild(), target->Guild());
        // Asked after the move, because a group that it emptied is gone and the ids behind it have
        // shifted.
        newGroupId = _hand.GroupOf(card.Guild());
        return SortCard(false, true);
    }
    card.MoveRevert();
}

void RummyCardPile::AskToShow(const Ref<UIRummyCard>& card) {
    const auto show = [this, card] {
        card->MoveToSlot(_panel->showHere->Position());
        NetManager::SendRummy(cs_rummy_request_type::show, cs_com_uint8{.value = card->Guild()}, Awaited());
    };
    // The message gets two callbacks, both holding the card: one moves it to the slot and sends
    // the show request, the other returns it to its place in the hand.
    _panel->message->Open(RummyType::Show, {card, show}, {card, [card] { card->MoveRevert(); }});
}

bool RummyCardPile::IsThrownAway(const UIRummyCard& card) const {
    return std::abs(card.node().LocalPosition().y) >= node().Height() / 2;
}

// The cards overlap, so up to three are within reach: the nearest is the one that was meant.
const UIRummyCard* RummyCardPile::CardBeneath(const UIRummyCard& card) const {
    const Vec2 position = card.node().Position();
    const auto distance = [&](const UIRummyCard& other) {
        return std::abs(other.node().Position().x - position.x);
    };
    const UIRummyCard* nearest = nullptr;
    for (const auto& [id, other] : _cardDic) {
        if (id == card.Guild() || !IsWithin(other->node().Position(), position, card.Delta())) continue;
        // Of two equally near cards the strict comparison keeps the lower id, since the map is
        // walked in ascending order.
        if (!nearest || distance(*other) < distance(*nearest)) nearest = other.Get();
    }
    return nearest;
}

}  // namespace cardhall
