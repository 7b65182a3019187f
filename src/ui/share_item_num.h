#pragma once

#include "core/sprite_database.h"
#include "engine/component.h"
#include "engine/controls/image.h"

namespace cardhall {

// A number of two digits, drawn with the sprites "w_0" to "w_9" of the layout's `sprites`.
class ShareItemNum : public Component {
public:
    void SetValue(int value) {
        Img1->SetSprite(share.find("w_" + std::to_string(value / 10)));
        Img2->SetSprite(share.find("w_" + std::to_string(value % 10)));
    }

private:
    Ref<Image> Img1 = Bind("Img1");
    Ref<Image> Img2 = Bind("Img2");
    SpriteDatabase share{Settings().String("sprites")};
};

}  // namespace cardhall
