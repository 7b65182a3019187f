/*
 * Builds the celebration of a good hand as one timeline, which the caller plays. A bar opens, with
 * a burst of stars for a trail; an arrow crosses it while the title appears; a light sweeps the
 * title twice; then everything is hidden. The title's sprite, the sound and the stars are prepared
 * while the timeline is being built, the rest as it plays. The blinking frame loops in a task of
 * its own, so a celebration that is cut short needs a call to StopSpecil.
 */
#include "games/teenpatti/ui_teen_patti_look_card.h"

#include "core/scene_util.h"
#include "core/sound_manager.h"
#include "tables/keys.h"

namespace cardhall {
namespace {

struct Celebration {
    std::string_view title, sound;
};

// By hand type, from 1.
constexpr std::array<Celebration, 4> kCelebrations{{
    {"tpSpecil/sup_01trail", ""},
    {"tpSpecil/sup_02pure", "tp_s_pureSequence"},
    {"tpSpecil/sup_03sequence", "tp_s_sequence"},
    {"tpSpecil/sup_04color", "tp_s_color"},
}};

constexpr Vec2 kLightStart{-20, 0};

// Each axis picks its sign separately, as in {-300, 200}. The minimum distances of 250 and 150
// keep the stars from ending in the middle.
Vec2 MathStarEnd() {
    const auto eitherWay = [](float distance) { return Random::Int(0, 2) == 0 ? -distance : distance; };
    return {eitherWay(Random::Number(250, 400)), eitherWay(Random::Number(150, 250))};
}

// The fade ends 0.2 seconds before the growth, so seconds must be more than 0.2. A circle that
// grows for 1 second is fully visible after 0.8.
Timeline PlayCircleLight(const Ref<Image>& circle, float size, float seconds) {
    const auto reset = [circle] {
        circle->SetColor(Color::Clear);
        circle->SetScale(0);
    };
    return Timeline().Call(reset).Then(Scale(circle, size, seconds)).With(FadeIn(circle, seconds - 0.2f));
}

// Goes back to the first frame and stays hidden until the arrow has passed.
void InitSpriteAnim(SpriteAnimation& anim) {
    anim.Image->SetSprite(anim.SpriteData.find(anim.Prefix + '1'));
    anim.node().Hide();
}

}  // namespace

Timeline UITeenPattiLookCard::AddSpecilAnim(uint8_t handType) {
    float sweepEnd = 0;
    // Type 1 takes entry 0 and type 4 entry 3. Other types, 0 included, keep the old title sprite,
    // which ShowSpecilTip then leaves hidden.
    if (handType >= 1 && handType <= kCelebrations.size()) {
        const Celebration& celebration = kCelebrations[handType - 1];
        sweepEnd = InitSpecil(celebration.title);
        if (!celebration.sound.empty()) SoundManager::Instance().PlayMore(celebration.sound);
    }
    // ShowSpecilTip resets these animations 0.15 seconds into the arrow's run of 0.3, so they are
    // ready by now.
    const auto afterArrow = [this, handType] {
        Arrow->Hide();
        if (handType == E_g_tp_card_type::sequence) SeqAnim->node().Show();
        if (handType == E_g_tp_card_type::pure_sequence) PurAnim->node().Show();
    };
    // clang-format off
    return Timeline(this)
        .Call([this] { BeginSpecil(); })
        .Then(handType == E_g_tp_card_type::trail_or_set ? PlayTrailOrSet() : ShowBar())
        .Call([this] { Arrow->Show(); })
        .Then(MoveLocalX(Arrow, 280, 0.3f)).With(ShowSpecilTip(handType))
        .Call(afterArrow)
        .Then(MoveLocalX(HorLight, sweepEnd, 0.5f))
        .Call([this] { HorLight->SetAnchoredPosition(kLightStart); })
        .Then(MoveLocalX(HorLight, sweepEnd, 0.5f))
        .Call([this] { StopSpecil(); });
    // clang-format on
}

// The width is valid only after SetNativeSize. For a title 300 wide the result is 320, the same
// margin of 20 that kLightStart leaves on the other side.
float UITeenPattiLookCard::InitSpecil(std::string_view title) {
    for (const Ref<Image>& image : {Tip, TipMask}) {
        image->SetSprite(title);
        image->SetNativeSize();
    }
    HorLight->SetAnchoredPosition(kLightStart);
    return TipMask->Width() + 20;
}

// The nodes are reused, so whatever the last celebration moved, scaled or showed is put back
// first.
void UITeenPattiLookCard::BeginSpecil() {
    Specil->Show();
    HorBack->SetColor(Color::Clear);
    HorBack->SetScale(1);
    Arrow->SetLocalPosition({-330, 0});
    for (const Ref<Node>& part : {Arrow, Ref<Node>(Tip), PureSequence, Sequence}) part->Hide();
    PlayCardKuang();
}

void UITeenPattiLookCard::StopSpecil() {
    // The blink loops without end and has to be stopped here.
    _blink.Stop();
    CardKuang->Hide();
    Specil->Hide();
    Trail->Hide();
}

void UITeenPattiLookCard::PlayCardKuang() {
    CardKuang->SetColor(Color::Clear);
    CardKuang->Show();
    _blink = Timeline(this).Then(FadeIn(CardKuang, 0.3f)).Then(FadeOut(CardKuang, 0.3f)).Loop().Play();
}

Timeline UITeenPattiLookCard::ShowBar() {
    return Timeline().Then(FadeIn(HorBack, 0.3f)).With(Scale(HorBack, {1, 3}, 0.3f));
}

Timeline UITeenPattiLookCard::ShowSpecilTip(uint8_t handType) {
    const auto showTitle = [this] { Tip->Show(); };
    const auto afterDecoration = [&](Ref<Node> decoration, Ref<SpriteAnimation> anim) {
        // Captures by copy, since it runs after this function has returned.
        const auto decorate = [=] {
            InitSpriteAnim(*anim);
            decoration->Show();
        };
        return Timeline().Pause(0.15f).Call(decorate).Pause(0.1f).Call(showTitle);
    };
    switch (E_g_tp_card_type{handType}) {
        case E_g_tp_card_type::pure_sequence: return afterDecoration(PureSequence, PurAnim);
        case E_g_tp_card_type::sequence: return afterDecoration(Sequence, SeqAnim);
        case E_g_tp_card_type::trail_or_set:
        case E_g_tp_card_type::color: return Timeline().Pause(0.15f).Call(showTitle);
        // An empty timeline: the title stays hidden, as BeginSpecil left it.
        default: return {};
    }
}

Timeline UITeenPattiLookCard::PlayTrailOrSet() {
    // Happens during building, so the stars of an earlier burst are gone before Trail is shown
    // again.
    StarParent->DestroyChildren();
    std::vector<Ref<Image>> stars(Random::Int(10, 15));
    Timeline burst;
    for (Ref<Image>& star : stars) {
        star = Util::AddShownChild(StarParent, Star);
        burst.With(MoveLocal(star, MathStarEnd(), 1));
    }
    // clang-format off
    return Timeline()
        .Call([this] { Trail->Show(); })
        .Then(burst).With(ShowBar()).With(ShowCircleLight()).With(PlayStarAndCircleAlpha(stars));
    // clang-format on
}

Timeline UITeenPattiLookCard::ShowCircleLight() {
    return PlayCircleLight(Circle1, 2, 1).With(PlayCircleLight(Circle2, 1.5f, 0.8f));
}

// The pause of 0.8 and the fade of 0.2 end together with the stars' flight of 1 second. The larger
// circle has just finished its own fade-in when this one starts, so the two don't fight over its
// alpha.
Timeline UITeenPattiLookCard::PlayStarAndCircleAlpha(const std::vector<Ref<Image>>& stars) {
    Timeline fade = Timeline().Pause(0.8f).Then(FadeOut(Circle1, 0.2f)).With(FadeOut(Circle2, 0.2f));
    for (const Ref<Image>& star : stars) fade.With(FadeOut(star, 0.2f));
    return fade;
}

}  // namespace cardhall
