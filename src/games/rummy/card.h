#pragma once

#include "core/sprite_database.h"
#include "engine/engine.h"
#include "games/rummy/rules.h"

namespace cardhall {

// Draws one Rummy card by its id: its face or its back, the marker of a wild card, and its tints.
class RummyCard : public Component {
public:
    uint8_t Guild() const { return _id; }
    bool IsSpecil() const { return _data.wild; }
    bool IsJoker() const { return _data.IsJoker(); }

    static Color InkOf(const rummy::Face& face);

    // An id without a row, such as 0, shows the back.
    void InitCard(uint8_t id, bool isInitSpecil);

    void Font();
    void Back();
    void BlackBack();
    // Marks the card if it is wild.
    void SetSpecil();
    void SetNormal();
    // The look of a card that may not be taken.
    void SetNotGet();

private:
    const Sprite* Find(std::string_view name) const { return _sprites.find(name); }
    void Num();
    void TintFace(Color tint);

    Ref<Image> backObj = Bind("backObj");
    Ref<Image> fontObj = Bind("fontObj");
    Ref<Image> num = Bind("num");
    Ref<Image> color = Bind("color");
    // The large suit sign of a card without a picture.
    Ref<Image> pip = Bind("pip");
    Ref<Image> image = Bind("image");
    Ref<Node> joker = Bind("joker");
    Ref<Node> specil = Bind("specil");

    SpriteDatabase _sprites{"card"};
    uint8_t _id = 0;
    rummy::Face _data;
};

// A card on the table or in the hand, where it has a resting place and can be lifted and dragged.
class UIRummyCard : public RummyCard {
public:
    static constexpr float kInHand = 0.7f, kOnTable = 0.6f;

    // At the size that it has in the hand.
    void Init(uint8_t id, bool isInitSpecil);
    void InitResult(uint8_t id) { Init(id, false); }

    // The size in the layout, and as it is shown.
    Vec2 Delta() const { return node().Size(); }
    Vec2 ShownSize() const { return Delta() * node().LocalScale(); }
    // The step from one card of the hand to the next, and what a new group adds to it.
    float OffsetX() const { return Delta().x * kInHand / 2; }
    float GroupX() const { return OffsetX() + 20; }

    // `dropped` hears of the end of each drag.
    void InitCanDrag(std::function<void()> dropped);
    // From here on the card answers to no gesture, and stays where it is put.
    void RemoveDrag();
    bool IsDrag() const { return _isDrag; }

    // Gives the card its place in the hand and puts it there, out of the player's grip if need be.
    void Rest(float x, int index);
    void MoveUp() { Lift(40); }
    void MoveDown() { Lift(0); }
    // Back to its place after a drag.
    void MoveRevert();
    // Onto the show slot, where it waits for the server.
    void MoveToSlot(Vec2 slot);

private:
    void OnBeginDrag();
    void OnDrag(Vec2 pointer);
    void OnEndDrag(const std::function<void()>& dropped);
    void Lift(float y);

    Task _verAnim;
    Vec2 _startPos{};
    int _tranIndex = 0;
    bool _isDrag = false;
};

}  // namespace cardhall
