/*
 * Draws a number on columns of three moving cells. The group passes a value to its columns, each
 * column picks its own digit by index, and the cells draw it. SetValue shows a number at once,
 * while ChangeValue builds one timeline per column and joins them to run together.
 */
#include "shop/rewards/jackpot_reels.h"

#include "core/sprite_database.h"
#include "shop/rewards/rules.h"

namespace cardhall {
namespace {

constexpr float kRollSeconds = 3;
constexpr float kQuickerPerColumn = 0.15f;
constexpr int kStepsPerRoll = 20;

// 9 is followed by 0, and an absent digit stays absent.
int DigitAfter(int digit) {
    return digit == shop::kNoDigit ? digit : (digit + 1) % 10;
}

}  // namespace

void JackpotSingleItem::Init(JackPos pos) {
    _pos = pos;
    SetValue(shop::kNoDigit);
    Reset();
}

void JackpotSingleItem::Reset() {
    node().SetLocalY(_pos == JackPos::Top ? _offset_y : _pos == JackPos::Down ? -_offset_y : 0);
}

void JackpotSingleItem::SetValue(int value) {
    node().Require<Text>("NumLabel").SetText(value < 0 ? "" : std::to_string(value));
}

Timeline JackpotSingleItem::DoChangeValue(int value, float stepTime) {
    const float from = _pos == JackPos::Center ? 0 : -_offset_y;
    Timeline step(this);
    // The timeline is built before it plays, so the digit and the starting place are set only when
    // this step's turn comes.
    step.Call([this, value, from] {
        SetValue(value);
        node().SetLocalY(from);
    });
    if (_pos == JackPos::Top) return step.Pause(stepTime);
    return step.Then(MoveLocalY(this, from + _offset_y, stepTime).Eased(Ease::Linear));
}

void JackpotMainSignleItem::SetValue(int value) {
    Image& picture = node().Require<Image>("NumLabel");
    picture.SetActive(value >= 0);
    if (value >= 0) picture.SetSprite(SpriteDatabase("jack").find(fmt::format("j_{}", value)));
}

void JackpotSingle::Init(int index) {
    _index = index;
    Top->Init(JackPos::Top);
    Center->Init(JackPos::Center);
    Down->Init(JackPos::Down);
    SetValue(0);
}

void JackpotSingle::Reset() {
    for (const auto& cell : {Top, Center, Down}) cell->Reset();
}

void JackpotSingle::SetValue(uint64_t value) {
    const int digit = shop::DigitOf(value, _index);
    // A roll leaves the centre cell above the window and the lower one inside it, so all go home
    // before they get new digits.
    Reset();
    Top->SetValue(DigitAfter(digit));
    Center->SetValue(digit);
    Down->SetValue(digit > 0 ? digit - 1 : digit);
    SetActive(digit);
}

Timeline JackpotSingle::DoChangeValue(uint64_t value, float time, float distime) {
    // Column 1 takes (3 - 0.15) / 20 = 0.1425 seconds a step, and column 5 takes 0.1125.
    const float stepTime = (time - static_cast<float>(_index) * distime) / kStepsPerRoll;
    Timeline roll(this);
    const auto addSteps = [&](int count, int top, int center, int down) {
        for (int i = 0; i < count; ++i) {
            roll.Then(Top->DoChangeValue(top, stepTime))
                .With(Center->DoChangeValue(center, stepTime))
                .With(Down->DoChangeValue(down, stepTime));
        }
    };
    const int digit = shop::DigitOf(value, _index);
    // _curNumber is still the old digit here, and a hidden column counts as 0. Going from 3 to 7
    // takes 18 steps and then 7 more, which leaves the lower cell in the window with the 7.
    addSteps(kStepsPerRoll + 1 - std::max(_curNumber, 0), 0, 1, 0);
    addSteps(digit, digit - 1, DigitAfter(digit), digit);
    // Must follow the step count, because it replaces _curNumber. It also uncovers a column that
    // the longer number has just reached.
    SetActive(digit);
    return roll;
}

void JackpotSingle::SetActive(int digit) {
    node().SetActive(digit >= 0);
    _curNumber = digit;
}

void JackGroup::OnCreate() {
    // The last child becomes column 1, the units.
    std::ranges::reverse(Singles);
    int index = 0;
    for (const auto& column : Singles) column->Init(++index);
}

void JackGroup::SetValue(uint64_t value) {
    for (const auto& column : Singles) column->SetValue(value);
}

Timeline JackGroup::ChangeValue(uint64_t value) {
    Timeline rolls(this);
    for (const auto& column : Singles)
        rolls.With(column->DoChangeValue(value, kRollSeconds, kQuickerPerColumn));
    return rolls;
}

}  // namespace cardhall
