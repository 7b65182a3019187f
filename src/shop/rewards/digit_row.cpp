/*
 * Shows an amount as a row of digit pictures, rebuilt from scratch on each call and scaled down to
 * fit the node.
 */
#include "shop/rewards/digit_row.h"

#include "core/number_format.h"
#include "core/scene_util.h"
#include "core/sprite_database.h"

#include "engine/controls/image.h"

namespace cardhall {

void DigitRow::InitMoneys(uint64_t amount) {
    Grid->DestroyChildren();
    const SpriteDatabase lotteryDatabase("lottery");
    const std::string text = Util::GroupDigits(amount);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',') continue;
        // For the last digit this reads text[size()], which a const std::string defines as the
        // null character, so that digit never ends a group.
        const bool endsGroup = text[i + 1] == ',';
        const Ref<Node> cell = Util::AddShownChild(Grid, endsGroup ? Item : Item1);
        cell->Require<Image>("Image").SetSprite(lotteryDatabase.find(text.substr(i, 1)));
    }
    // A long amount shrinks to the room that it has.
    Grid->ArrangeNow();
    Grid->SetScale(std::min(1.f, node().Width() / Grid->Width()));
}

}  // namespace cardhall
