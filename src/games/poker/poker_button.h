#pragma once

#include "engine/engine.h"

namespace cardhall {

// A button of the action bar. It starts disabled, and pales while it is.
class PokerButton : public Component {
public:
    bool IsInteractable() const { return img1->IsInteractable(); }

    void SetInteractable(bool interactable) {
        const Color tint = Color::White.WithAlpha(interactable ? 1 : 0.4f);
        img1->SetInteractable(interactable);
        img1->SetColor(tint);
        img2->SetColor(tint);
    }

private:
    Ref<Button> img1 = Bind();
    Ref<Graphic> img2 = Bind("Label");
};

}  // namespace cardhall
