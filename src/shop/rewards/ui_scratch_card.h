#pragma once

#include "core/callback.h"
#include "engine/engine.h"
#include "protocol/platform.h"
#include "shop/rewards/digit_row.h"
#include "tables/keys.h"

namespace cardhall {

// The card itself, in three looks: a prize printed under a coating.
class ScratchCard : public Component {
public:
    // A type that is no scratch card shows nothing. `call` runs when the coating is off.
    void InitCard(E_g_item_type itemType, Callback<> call);
    void InitReward(uint32_t value);

private:
    Node& CurObj() const;

    Ref<Node> LuckCard = Bind("LuckCard");
    Ref<Node> BigCard = Bind("BigCard");
    Ref<Node> SuperCard = Bind("SuperCard");
    E_g_item_type _itemtype{};
};

// Lets the player scratch one card, from the bag or the day's free one. The prize is known beforehand; the
// card is spent only when it has been scratched.
class UIScratchCard : public Component {
public:
    // `item` is the bag's entry; the free card has none.
    void Open(uint8_t id, const std::optional<cs_pt_item>& item);

private:
    void OnCreate() override;
    // The bag's entry that this card spends, or none for the free card.
    const cs_pt_item* Bought() const;
    bool IsFree() const { return Bought() == nullptr; }
    void InitRewardCount();
    void InitLook(E_g_item_type type);
    void OnDrawEnd();
    void ShowEffect();
    Task PlayRota();
    void OnClickCloseEffect();

    Ref<Node> CardPlace = Bind("CardPlace");
    Ref<Button> ReteturnBtn = Bind("ReteturnBtn");
    Ref<Text> SurplueCount = Bind("SurplueCount");
    Ref<Text> Titile = Bind("Titile");
    Ref<Text> MostText = Bind("MostText");
    Ref<Node> Hint = Bind("Hint");
    Ref<Node> effectObj = Bind("effectObj");
    Ref<Node> light = Bind("light");
    Ref<Node> star1 = Bind("star1");
    std::vector<Ref<Image>> _smallStars = Bind("Stars");
    Ref<Node> title = Bind("title");
    Ref<Node> back = Bind("back");
    Ref<DigitRow> Digits = Bind("Digits");

    uint8_t _itemID = 0;
    std::optional<cs_pt_item> _item;
    // Kept from the opening: by the time of the effect the server has pushed the next card's.
    uint32_t _prize = 0;
    Task _effectAnim, _rota;
};

// The item that stands for the free card.
uint8_t FreeCardId();
// Opens the screen over whatever is open, and closes nothing.
void OpenScratchCard(uint8_t id, const std::optional<cs_pt_item>& item);

}  // namespace cardhall
