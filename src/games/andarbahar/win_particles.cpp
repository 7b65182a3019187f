/*
 * Launches the children in turn, one every kLifetime / count seconds, so that each is due again
 * just as its last flight ends. With five children that is one every 0.2 s.
 */
#include "games/andarbahar/win_particles.h"

namespace cardhall {
namespace {

constexpr float kLifetime = 1;

}  // namespace

void WinParticles::OnEnable() {
    // Keeps the children invisible until their first launch.
    for (const Ref<Node>& spark : node().Children()) spark->SetScale(0);
    _launcher = Every(this, 0, kLifetime / node().ChildCount(),
                      [this] { Launch(node().Child(_next++ % node().ChildCount())); });
}

void WinParticles::Launch(const Ref<Node>& spark) {
    const Vec2 start = Random::PointIn(node().LocalBox());
    spark->SetLocalPosition(start);
    Timeline(this)
        .Then(MoveLocal(spark, start + Vec2(Random::Number(-20, 20), 70), kLifetime))
        .With(Timeline()
                  .Then(Scale(spark, Random::Number(0.5f, 1), 0.3f * kLifetime))
                  .Then(Scale(spark, 0, 0.7f * kLifetime).Eased(Ease::InQuad)))
        .Play();
}

}  // namespace cardhall
