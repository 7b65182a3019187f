#pragma once

#include "tablegame/peek_overlay.h"
#include "ui/sprite_animation.h"

namespace cardhall {

// The peek overlay, with the celebration that it plays around a hand better than a pair.
class UITeenPattiLookCard : public PeekOverlay {
public:
    // Its sound plays as it is built.
    Timeline AddSpecilAnim(uint8_t handType);
    void StopSpecil();

private:
    // Gives the x at which the light has crossed the title.
    float InitSpecil(std::string_view title);
    void BeginSpecil();
    Timeline ShowBar();
    Timeline ShowSpecilTip(uint8_t handType);
    Timeline PlayTrailOrSet();
    Timeline ShowCircleLight();
    Timeline PlayStarAndCircleAlpha(const std::vector<Ref<Image>>& stars);
    void PlayCardKuang();

    Ref<Node> Specil = Bind("Specil"), Arrow = Bind("Arrow"), HorLight = Bind("HorLight");
    Ref<Image> CardKuang = Bind("CardKuang"), HorBack = Bind("HorBack"), Tip = Bind("Tip"),
               TipMask = Bind("TipMask");
    Ref<Node> PureSequence = Bind("PureSequence"), Sequence = Bind("Sequence");
    Ref<SpriteAnimation> PurAnim = Bind("PurAnim"), SeqAnim = Bind("SeqAnim");
    Ref<Node> Trail = Bind("Trail"), StarParent = Bind("StarParent");
    Ref<Image> Star = Bind("Star"), Circle1 = Bind("Circle1"), Circle2 = Bind("Circle2");
    Task _blink;
};

}  // namespace cardhall
