/*
 * Clones the item for each toast and runs it on its own timeline, while a shared count of live
 * toasts tells when the node that holds them can hide.
 */
#include "ui/error_tip.h"

#include "core/scene_util.h"
#include "engine/controls/text.h"
#include "engine/tweens.h"

namespace cardhall {

void UIErrorTip::ShowErrorText(const std::string& content, Color colour) {
    node().Show();
    ++_count;

    const Ref<Node> toast = Util::AddShownChild(node(), item);
    const Ref<Text> label = toast->Require<Text>("Text");
    label->SetText(content);
    label->SetColor(colour);

    Timeline(this)
        .Then(MoveLocalY(toast, 100, 0.5f))
        .Pause(1)
        .Then(FadeOut(label, 0.2f))
        .With(Fade(toast->Require<Image>("Plate"), 0, 0.2f))
        .Call([this, toast] {
            toast->Destroy();
            // With two toasts up, the first to end leaves 1 and the node stays shown.
            if (--_count == 0) node().Hide();
        })
        .Play();
}

}  // namespace cardhall
