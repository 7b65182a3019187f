#pragma once

#include "engine/engine.h"

// The digits of a jackpot counter: a row of columns, each a reel of three cells behind a window.
namespace cardhall {

enum class JackPos { Top, Center, Down };

// One cell of a reel, which writes its digit as text.
class JackpotSingleItem : public Component {
public:
    explicit JackpotSingleItem(float offset = 22) : _offset_y(offset) {}

    void Init(JackPos pos);
    // Back to its home place.
    void Reset();
    // A negative value draws nothing.
    virtual void SetValue(int value);
    // One step of a roll: the centre cell leaves upwards and the lower one comes in.
    Timeline DoChangeValue(int value, float stepTime);

private:
    const float _offset_y;
    JackPos _pos = JackPos::Center;
};

// The lobby's cell, which shows its digit as a picture.
class JackpotMainSignleItem : public JackpotSingleItem {
public:
    JackpotMainSignleItem() : JackpotSingleItem(31) {}

    void SetValue(int value) override;
};

// One column. It is hidden while the value is too short to reach it.
class JackpotSingle : public Component {
public:
    // 1 is the units column.
    void Init(int index);
    void Reset();
    void SetValue(uint64_t value);
    // Each column further left is `distime` quicker over twenty steps.
    Timeline DoChangeValue(uint64_t value, float time, float distime);

private:
    void SetActive(int digit);

    Ref<JackpotSingleItem> Top = Bind("Top");
    Ref<JackpotSingleItem> Center = Bind("Center");
    Ref<JackpotSingleItem> Down = Bind("Down");
    int _index = 1;
    int _curNumber = 0;
};

// The row of columns, which are its node's children.
class JackGroup : public Component {
public:
    void SetValue(uint64_t value);
    // Every column's roll, not yet started.
    Timeline ChangeValue(uint64_t value);

private:
    void OnCreate() override;

    // The units column first.
    std::vector<Ref<JackpotSingle>> Singles = Bind();
};

}  // namespace cardhall
