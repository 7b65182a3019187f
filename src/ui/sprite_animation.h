#pragma once

#include "core/sprite_database.h"
#include "engine/component.h"
#include "engine/controls/image.h"
#include "engine/routine.h"

namespace cardhall {

// Steps through numbered frames at a fixed rate, once or in a loop with an optional pause. A layout
// sets it up with `sprites` (the set), `prefix`, `fps`, `loop`, `interval` and `delay`; the frames
// are shown on the descendant named "Image", or else on the node itself.
class SpriteAnimBase : public Component {
public:
    SpriteDatabase SpriteData{Settings().String("sprites")};
    Ref<cardhall::Image> Image = Bind(node().Find("Image") ? "Image" : "");
    std::string Prefix = Settings().String("prefix");
    float FPS = Settings().Number("fps", 10);
    bool Loop = Settings().Flag("loop");
    // Seconds of real time between loops, with the image hidden.
    int IntervalTime = Settings().Int("interval");
    float DelayTime = Settings().Number("delay");

protected:
    void OnFrame() override;
    void OnDisable() override { isCanAdd = true; }
    // Shows frame `_index`.
    virtual void SetSprite() {}

    bool _isStart = false;
    // From 1.
    int _index = 0;
    int _count = 0;

private:
    void SetPausing(bool pausing);

    float _time = 0;
    double _pauseEnds = 0;
    bool isCanAdd = true;
};

// Plays all the frames of its set each time it is enabled, after its delay.
class SpriteAnimation : public SpriteAnimBase {
private:
    void OnEnable() override;
    void OnDisable() override;
    void SetSprite() override;

    Routine Wait();
    void PlayAnim();
    void ShowImage(bool shown);

    Task _wait;
};

}  // namespace cardhall
