#pragma once

#include "core/callback.h"
#include "engine/engine.h"
#include "ui/sprite_animation.h"

namespace cardhall {

// Cycles through an emoji's frames: for ever, or for a while, after which it destroys its node.
class EmojiAnim : public SpriteAnimBase {
public:
    // With a `seconds` of 0 it never ends.
    void StartPlay(std::vector<std::string> frames, float fps, bool isLoop, float seconds);
    void StopPlay() { node().Destroy(); }

private:
    void OnFrame() override;
    void SetSprite() override;

    std::vector<std::string> images;
    // The real time at which it ends.
    double playTime = 0;
    bool _isLoop = false;
};

// An animated emoji, in the picker or at a seat.
class UIEmojiItem : public Component {
public:
    void Init(uint8_t id, bool isLoop, Callback<uint8_t> clicked);
    void Play(uint8_t id, bool isLoop);

private:
    Ref<EmojiAnim> Amim = Bind();
};

}  // namespace cardhall
