#pragma once

#include "engine/controls/image.h"
#include "engine/timeline.h"

// The tweens of a timeline. Each runs from the value that it finds when its turn comes, slowing towards the
// end unless it is given another ease: Spin(light, {0, 0, -360}, 3).Eased(Ease::Linear).
namespace cardhall {

// On the canvas.
Tween MoveTo(const Ref<Node>& node, Vec2 position, float seconds);
Tween MoveX(const Ref<Node>& node, float x, float seconds);
Tween MoveY(const Ref<Node>& node, float y, float seconds);
// Within the parent.
Tween MoveLocal(const Ref<Node>& node, Vec2 position, float seconds);
Tween MoveLocalX(const Ref<Node>& node, float x, float seconds);
Tween MoveLocalY(const Ref<Node>& node, float y, float seconds);
Tween MoveAnchored(const Ref<Node>& node, Vec2 position, float seconds);

Tween Scale(const Ref<Node>& node, Vec2 scale, float seconds);
Tween Scale(const Ref<Node>& node, float scale, float seconds);
Tween Resize(const Ref<Node>& node, Vec2 size, float seconds);

// The shortest way, on the canvas or within the parent.
Tween Rotate(const Ref<Node>& node, Vec3 degrees, float seconds);
Tween RotateLocal(const Ref<Node>& node, Vec3 degrees, float seconds);
// From the local angles, read between 0 and 360, to exactly these: whole turns count.
Tween Spin(const Ref<Node>& node, Vec3 degrees, float seconds);

Tween Tint(const Ref<Graphic>& graphic, Color color, float seconds);
// The opacity alone.
Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds);
// To opaque white and to transparent white.
Tween FadeIn(const Ref<Graphic>& graphic, float seconds);
Tween FadeOut(const Ref<Graphic>& graphic, float seconds);
// The node with everything inside it.
Tween FadeGroup(const Ref<Node>& node, float alpha, float seconds);
Tween Fill(const Ref<Image>& image, float amount, float seconds);

// Anything else: `set` gets the way covered, from 0 to 1.
Tween Animate(Owner target, float seconds, Tween::Setter set);

}  // namespace cardhall
