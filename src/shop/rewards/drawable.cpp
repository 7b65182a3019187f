/*
 * Turns a held pointer into strokes on a scratch surface. Each frame maps the pointer to a pixel,
 * paints it in the layer, and copies only the changed rectangle to the texture. Once the pointer
 * is up and enough pixels have changed, the rest is painted too, the node hides and the callback
 * runs.
 */
#include "shop/rewards/drawable.h"

#include "engine/stage.h"

namespace cardhall {

void Drawable::OnCreate() {
    _layer.emplace(_picture->GetSprite()->ReadPixels(), Pen_Colour);
    drawable_texture = std::make_shared<Texture>(_layer->Pixels());
    _picture->SetTexture(drawable_texture);
    Log::Info("a scratch surface of {} pixels is ready", _layer->Pixels().pixels.size());
}

void Drawable::OnFrame() {
    if (!_layer) return;
    const InputRouter& input = Stage::Current().input();
    const bool held = input.IsPointerHeld();
    if (!held) {
        previous_drag_position.reset();
        no_drawing_on_current_drag = false;
        if (_layer->ChangedCount() >= MaxCount) Finish();
    } else if (!no_drawing_on_current_drag) {
        FollowPointer(input.PointerPosition());
    }
    // Stored last, because FollowPointer compares against the frame before to tell a new press
    // from a drag.
    mouse_was_previously_held_down = held;
}

void Drawable::FollowPointer(Vec2 point) {
    if (Stage::Current().input().HitTest(point) == &node()) return ChangeColourAtPoint(point);
    // Forgetting the position makes a returning drag start with a fresh stamp, not a line across
    // the gap.
    previous_drag_position.reset();
    if (!mouse_was_previously_held_down) no_drawing_on_current_drag = true;
}

void Drawable::ChangeColourAtPoint(Vec2 point) {
    const std::optional<Vec2> local = node().WorldPlacement().Reverse(point);
    if (!_layer || !local) return;
    const Box box = node().LocalBox();
    // Local y grows upwards and pixel rows downwards. In a 200 by 100 box over 400 by 200 pixels,
    // a point 50 from the left and 25 below the top gives pixel (100, 50).
    const Vec2 fromTopLeft(local->x - box.min.x, box.max.y - local->y);
    const glm::ivec2 pixel(glm::roundEven(fromTopLeft / box.Size() * Vec2(_layer->Pixels().size)));

    if (previous_drag_position) {
        _layer->ColourBetween(*previous_drag_position, pixel, Pen_Width);
        ApplyMarkedPixelChanges();
    } else {
        ColourPixels(pixel, Pen_Width);
    }
    previous_drag_position = pixel;
}

void Drawable::ColourPixels(glm::ivec2 center, int halfWidth) {
    if (!_layer) return;
    _layer->MarkPixelsToColour(center, halfWidth);
    ApplyMarkedPixelChanges();
}

void Drawable::ApplyMarkedPixelChanges() {
    if (!_layer) return;
    if (auto patch = _layer->TakeChanges()) drawable_texture->Write(patch->corner, std::move(patch->pixels));
}

void Drawable::Finish() {
    if (!_layer) return;
    Log::Info("the card is scratched, with {} pixels left", GetAllPoint());
    _layer->SetAllPixel();
    ApplyMarkedPixelChanges();
    node().Hide();
    drawEnd();
}

}  // namespace cardhall
