#pragma once

#include "core/callback.h"
#include "engine/engine.h"
#include "protocol/wheel.h"
#include "tables/game_records.h"

namespace cardhall {

// "Round 12".
std::string RoundLabel(uint64_t round);
// "+1,500".
std::string PlusGold(uint64_t amount);

// A bet class as the wheel and its windows draw it: the animal on a medal of its colour.
class ClassPicture : public Component {
public:
    // An id without a row leaves it blank.
    void Show(uint8_t id);
    // Out to that scale and back, each way in `seconds`.
    Timeline Pulse(float scale, float seconds);

private:
    Ref<Image> imgColor = Bind("imgColor"), imgAnimal = Bind("imgAnimal");
};

// One sector of the wheel.
class UIMiddleItem : public Component {
public:
    // The sector must already be turned to its place.
    void Init(const g_dwcp_bet_class& gBet, Callback<uint8_t> call);
    uint8_t ID() const { return _id; }

    // The halo, which turns while bets are taken.
    void Play(uint32_t betTime);
    void Stop();

    Ref<ClassPicture> Medal = Bind("Medal");

private:
    void OnClickItem();

    Ref<Node> Face = Bind("Face"), rota = Bind("rota"), Rim = Bind("Rim");
    Ref<Text> nameLabel = Bind("nameLabel");
    Callback<uint8_t> _callback;
    uint8_t _id = 0;
    Task _sequence, _pulse;
};

// The tile that shows what is staked on one class: what the server has confirmed, and what is still pending.
class UIDwcpItem : public Component {
public:
    // `dBet` is null when nothing is confirmed.
    void Init(const g_dwcp_bet_class& gBet, const cs_dwcp_bet* dBet);
    uint8_t ID() const { return _id; }

    // The pending stake.
    uint64_t Value() const { return _pending; }
    void AddValue(uint64_t num);
    void InitValue();

private:
    void Draw();

    Ref<Image> back = Bind("back"), font = Bind("font");
    Ref<Text> valueLabel = Bind("valueLabel");
    Ref<Node> active = Bind("active");
    uint8_t _id = 0;
    uint64_t _confirmed = 0, _pending = 0;
};

// A stack of short messages, each of which goes by itself.
class UIDwcpErrorTip : public Component {
public:
    void ShowErrorText(std::string content);

private:
    Ref<Image> item = Bind("item");
    int _count = 0;
};

}  // namespace cardhall
