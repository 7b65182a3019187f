#pragma once

#include "core/callback.h"
#include "engine/engine.h"
#include "shop/rewards/scratch_layer.h"

namespace cardhall {

// The coating of a scratch card: a Picture that the pointer rubs away. Once `max-count` pixels are gone and
// the pointer is lifted, it vanishes and says so. It paints on its own copy of the sprite, so the next card
// starts untouched. The node must take pointer hits (`blocks`).
class Drawable : public Component {
public:
    void InitFinished(Callback<> draw) { drawEnd = std::move(draw); }
    // One step of a stroke, to that point of the canvas.
    void ChangeColourAtPoint(Vec2 point);
    // One stamp of any size, shown at once.
    void ColourPixels(glm::ivec2 center, int halfWidth);
    // The pixels that are still untouched; none before the surface is created.
    int GetAllPoint() const {
        if (!_layer) return 0;
        return static_cast<int>(_layer->Pixels().pixels.size()) - _layer->ChangedCount();
    }

private:
    static constexpr Pixel Pen_Colour{255, 255, 255, 0};

    void OnCreate() override;
    void OnFrame() override;
    void FollowPointer(Vec2 point);
    void ApplyMarkedPixelChanges();
    void Finish();

    Ref<Picture> _picture = Bind();
    // Half the side of the square brush, in pixels.
    const int Pen_Width = Settings().Int("pen-width", 20);
    const int MaxCount = Settings().Int("max-count", 3000);

    // Empty until the node is created: the strokes and stamps before that have nothing to paint on.
    std::optional<ScratchLayer> _layer;
    std::shared_ptr<Texture> drawable_texture;
    Callback<> drawEnd;
    std::optional<glm::ivec2> previous_drag_position;
    bool mouse_was_previously_held_down = false;
    // The drag began off the surface.
    bool no_drawing_on_current_drag = false;
};

}  // namespace cardhall
