#include "tools/drive/teen_patti_steps.h"

namespace cardhall::steps {

using standin::teenpatti::Move;

standin::teenpatti::Game& TeenPatti(Driver& driver) {
    return driver.server().Get<standin::teenpatti::Game>();
}

void ArrangeTeenPatti(Driver& driver, int robots, std::string_view cards, std::vector<Move> moves) {
    auto& game = TeenPatti(driver);
    game.Robots = robots;
    game.Lively = false;
    game.Deck.Stack(standin::Cards(cards));
    // The lambda owns the list and its place in it, so all robots share one script in the order
    // they are asked. With {Raise, Pack}, the first call raises, and the second and all later ones
    // pack.
    game.RobotMove = [moves, next = size_t{0}](const auto&, auto&) mutable {
        return next < moves.size() ? moves[next++] : Move::Pack;
    };
    game.RobotAccepts = [](const auto&, auto&) { return true; };
}

void PeekAtTeenPatti(Driver& driver) {
    driver.ClickWhenReady("SeeBtn");
    driver.Until("LookCard/Right");
    driver.Step(0.3);
    driver.Drag("LookCard", {300, 0});
}

void PlayTeenPatti(Driver& driver, std::string_view button) {
    // Other seats may have to move first, hence twice the usual patience.
    driver.Until(button, 2 * Driver::kPatience);
    // The buttons light up a push before the turn's countdown starts.
    driver.Step(0.1);
    driver.ClickWhenReady(button);
}

}  // namespace cardhall::steps
