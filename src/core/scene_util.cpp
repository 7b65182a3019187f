/*
 * Places nodes in the scene tree and fits them to the canvas. Both AddChild functions here, and
 * the templates in the header, end in the one that takes ownership of the node; BuildLayout makes
 * nodes for it from named layouts. The adaptive functions share one factor, the root's width over
 * the narrowest canvas width.
 */
#include "core/scene_util.h"

#include "core/resource_manager.h"
#include "engine/layout.h"
#include "engine/stage.h"
#include "engine/tweens.h"

namespace cardhall::Util {
namespace {

float CanvasStretch() {
    return Stage::Current().Root().Width() / Stage::kMinCanvasWidth;
}

}  // namespace

Node& AddChild(const Ref<Node>& parent, std::unique_ptr<Node> child) {
    // Hidden until it is in place, since its components may move it when they are created.
    Node& added = *child;
    const bool active = added.IsActive();
    added.Hide();
    parent->Adopt(std::move(child));
    added.SetLocalPosition({0, 0});
    added.SetLocalRotation({0, 0, 0});
    added.SetScale(1);
    added.SetActive(active);
    return added;
}

Ref<Node> AddChild(const Ref<Node>& parent) {
    return AddChild(parent, std::make_unique<Node>());
}

std::unique_ptr<Node> BuildLayout(std::string_view name) {
    const Blueprint* layout = ResourceManager::LoadPrefab(name);
    if (!layout) throw std::logic_error(std::string("there is no layout ").append(name));
    return layout->Build();
}

void ClearChilds(const Ref<Node>& parent, bool immedia) {
    if (immedia) return parent->DestroyChildren();
    for (const Ref<Node>& child : parent->Children()) child->DestroyAtFrameEnd();
}

void KillTween(Task& sequence) {
    sequence.Stop();
}

Timeline NewIconSequence(const Ref<Node>& icon) {
    return Timeline(icon).Then(Scale(icon, 1.2f, 0.5f)).Then(Scale(icon, 1, 0.5f));
}

void SetAdaptive(const Ref<Node>& rectangle) {
    SetAdaptiveWidth(rectangle);
    // Only x is stretched: on a canvas 1.5 times the narrowest, a width of 200 becomes 300 and a
    // position of (100, 40) becomes (150, 40).
    rectangle->SetAnchoredPosition(rectangle->AnchoredPosition() * Vec2(CanvasStretch(), 1));
}

// Works on the present width, so a second call on the same node would stretch it again.
void SetAdaptiveWidth(const Ref<Node>& rectangle) {
    rectangle->SetWidth(rectangle->Width() * CanvasStretch());
}

}  // namespace cardhall::Util
