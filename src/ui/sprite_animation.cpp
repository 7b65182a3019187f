#include "ui/sprite_animation.h"

#include "engine/clock.h"

namespace cardhall {

void SpriteAnimBase::OnFrame() {
    if (!_isStart) return;
    _time += Clock::Delta();
    if (_time <= 1 / FPS) return;
    _time = 0;

    if (isCanAdd) ++_index;
    if (_index > _count) {
        if (!Loop) {
            _isStart = false;
            return;
        }
        if (IntervalTime < 1) {
            _index = 1;
        } else if (isCanAdd) {
            _pauseEnds = Clock::Real() + IntervalTime;
            SetPausing(true);
        }
    }
    if (!isCanAdd && _pauseEnds <= Clock::Real()) {
        _index = 1;
        SetPausing(false);
    }
    SetSprite();
}

void SpriteAnimBase::SetPausing(bool pausing) {
    isCanAdd = !pausing;
    Image->SetDrawn(!pausing);
}

void SpriteAnimation::OnEnable() {
    if (DelayTime <= 0) return PlayAnim();
    ShowImage(false);
    _wait = Start(this, Wait());
}

Routine SpriteAnimation::Wait() {
    co_await RealSeconds(DelayTime);
    PlayAnim();
}

void SpriteAnimation::PlayAnim() {
    ShowImage(true);
    _count = SpriteData.count();
    _index = 0;
    _isStart = true;
}

void SpriteAnimation::OnDisable() {
    ShowImage(false);
    _index = 1;
    _isStart = false;
    SetSprite();
    _wait.Stop();
}

// An image that carries the animation itself must stay active, or the animation would stop with it.
void SpriteAnimation::ShowImage(bool shown) {
    if (&*Image == &node()) {
        Image->SetGroupAlpha(shown ? 1 : 0);
    } else {
        Image->SetActive(shown);
    }
}

void SpriteAnimation::SetSprite() {
    if (const Sprite* frame = SpriteData.find(Prefix + std::to_string(_index))) Image->SetSprite(frame);
}

}  // namespace cardhall
