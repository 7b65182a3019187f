/*
 * Makes chips from one template and moves them between the bet anchors and the felt. A chip is
 * created under its seat's anchor while the timeline is being built, but is placed and shown only
 * when its flight starts. Collect takes chips that already exist and destroys them after the last
 * one has faded.
 */
#include "tablegame/pot_chips.h"

#include "core/scene_util.h"

namespace cardhall {
namespace {

constexpr std::array kChipSprites = {"kit/chip_red", "kit/chip_blue", "kit/chip_amber", "kit/chip_black",
                                     "kit/chip_violet"};

Vec2 RandomPos(const Node& area) {
    return Random::PointIn(area.WorldBox());
}

Timeline AuditJetton(const Ref<Image>& chip, Vec2 to) {
    // Each chip draws its own duration, so a pot breaks up unevenly. The move and the first fade
    // share it and end together.
    const float seconds = Random::Number(0, 1);
    return Timeline()
        .Then(MoveTo(chip, to, seconds))
        .With(Fade(chip, 0.4f, seconds))
        .Then(FadeOut(chip, 0.1f));
}

}  // namespace

Ref<Image> PotChips::NewChip(const Ref<Node>& betPos) {
    Ref<Image> chip = Util::AddChild(betPos, JettomItem);
    chip->SetSprite(kChipSprites[Random::Int(0, kChipSprites.size())]);
    return chip;
}

Timeline PotChips::Throw(const Ref<Node>& betPos) {
    Timeline chips;
    // The upper bound is left out, so this gives 1 or 2 chips, all in flight together. NewChip
    // relies on the same rule to stay inside its list of sprites.
    for (int left = Random::Int(1, 3); left > 0; --left) chips.With(MoveJetton(betPos));
    return chips;
}

Timeline PotChips::MoveJetton(const Ref<Node>& betPos) {
    const Ref<Image> chip = NewChip(betPos);
    const auto leaveSeat = [chip, betPos] {
        chip->SetPosition(RandomPos(*betPos));
        chip->Show();
    };
    return Timeline(chip)
        .Call(leaveSeat)
        .Then(MoveTo(chip, RandomPos(node()), 0.5f))
        .With(FadeIn(chip, 0.4f));
}

void PotChips::Lay(const Ref<Node>& betPos, int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<Image> chip = NewChip(betPos);
        // Thrown chips become visible through FadeIn. These have no timeline, so they are given
        // their full colour directly.
        chip->SetColor(Color::White);
        chip->SetPosition(RandomPos(node()));
        chip->Show();
    }
}

Timeline PotChips::Collect(const std::vector<Ref<Node>>& chips, const Ref<Node>& betPos) {
    Timeline flights;
    for (const Ref<Node>& chip : chips) flights.With(AuditJetton(chip->Get<Image>(), RandomPos(*betPos)));
    // The list is copied, as the flights outlast this call. A chip may vanish meanwhile if its
    // anchor is emptied, hence the check before destroying it.
    return flights.Call([chips] {
        for (const Ref<Node>& chip : chips) {
            if (chip) chip->Destroy();
        }
    });
}

}  // namespace cardhall
