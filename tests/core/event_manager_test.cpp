/*
 * Pins down how a notification reaches its subscribers: which arguments they get, what a repeated
 * subscription does, and what happens when handlers change the list, fail or lose their owner
 * midway. Handlers append to the heard list of one Screen, so the comparisons check order as well
 * as content. Subscriptions are counted as a difference from a reading taken at the start of the
 * test.
 */
#include "core/event_manager.h"

#include "engine/stage.h"
#include "tests/support/journey.h"

namespace cardhall {
namespace {

using testing::ElementsAre;

constexpr SCEvent kEvent = SCEvent::rummy_choose_cards;

struct Screen : Tracked {
    void OnScore(int score) { heard.push_back("score " + std::to_string(score)); }
    void OnAnything() { heard.emplace_back("anything"); }
    void OnMaybe(const std::string* text) { heard.push_back(text ? *text : "none"); }

    std::vector<std::string> heard;
};

// A screen that closes itself when it hears the event, and then goes on using its own parts.
class ClosingScreen : public Component {
public:
    explicit ClosingScreen(std::vector<std::string>& heard) : _heard(heard) {}

    void OnCreate() override {
        EventManager::Subscribe(kEvent, this, &ClosingScreen::OnClose);
        // A second handler of the same owner for the same event, there to show that nothing
        // reaches the component once the first has destroyed its node.
        EventManager::Subscribe(kEvent, this, &ClosingScreen::OnAfterClosing);
    }
    void OnClose() {
        node().Destroy();
        // The label must still be found after Destroy, because a handler that closes its own
        // screen goes on running on that screen's parts.
        _heard.push_back("closed " + node().Require("Label").Name());
    }
    void OnAfterClosing() { _heard.emplace_back("heard after closing"); }

private:
    // Refers to a list owned by the test, which therefore can be read after the component has
    // gone.
    std::vector<std::string>& _heard;
};

class EventBus : public Journey {
protected:
    Screen screen;
};

TEST_F(EventBus, HandlersTakeTheArgumentsTheyDeclareInOrderOfSubscription) {
    EventManager::Subscribe(kEvent, &screen, &Screen::OnScore);
    EventManager::Subscribe(kEvent, &screen, &Screen::OnAnything);
    // The pointer parameter receives null, and none is recorded, because the first argument sent
    // is the number 7 and not a text.
    EventManager::Subscribe(kEvent, &screen, &Screen::OnMaybe);
    EventManager::Subscribe(kEvent, &screen, [&](int, const std::string& text) { screen.OnMaybe(&text); });
    EventManager::Notify(kEvent, 7, std::string("second"));
    EXPECT_THAT(screen.heard, ElementsAre("score 7", "anything", "none", "second"));
}

TEST_F(EventBus, AMethodIsSubscribedOnceAndAnEventNobodyHearsLogsNothing) {
    const auto first = EventManager::Subscribe(kEvent, &screen, &Screen::OnAnything);
    // The repeated call returns the existing subscriber and logs a warning, so the one UnSubscribe
    // below is enough to leave the event without handlers.
    EXPECT_EQ(EventManager::Subscribe(kEvent, &screen, &Screen::OnAnything), first);
    EXPECT_TRUE(Logged("重复注册事件: rummy_choose_cards"));

    EventManager::UnSubscribe(kEvent, &screen, &Screen::OnAnything);
    EventManager::Notify(kEvent);
    EXPECT_THAT(screen.heard, ElementsAre());
    EXPECT_FALSE(Logged("Notify:"));
}

TEST_F(EventBus, ChangesDuringANotificationCountFromTheNext) {
    // The handler captures changer by reference because the variable gets its value only after the
    // lambda is built. By the time a notification runs the lambda, it is set.
    std::shared_ptr<EventManager::Subscriber> changer = EventManager::Subscribe(kEvent, &screen, [&] {
        EventManager::UnSubscribe(kEvent, &screen, &Screen::OnAnything);
        EventManager::Subscribe(kEvent, &screen, &Screen::OnScore);
        changer->UnSubscribe();
    });
    EventManager::Subscribe(kEvent, &screen, &Screen::OnAnything);
    // The first round still reaches the handler just removed and skips the one just added, giving
    // anything. The second round reaches only the new one, giving score 2.
    EventManager::Notify(kEvent, 1);
    EventManager::Notify(kEvent, 2);
    EXPECT_THAT(screen.heard, ElementsAre("anything", "score 2"));
}

TEST_F(EventBus, NeitherAFailingHandlerNorAnOwnerThatHasGoneStopsTheRest) {
    const size_t before = EventManager::Count();
    auto closing = std::make_unique<Screen>();
    // Runs first and destroys the owner of the next handler, which must then be passed over in the
    // same round.
    EventManager::Subscribe(kEvent, &screen, [&] { closing.reset(); });
    EventManager::Subscribe(kEvent, closing.get(), [] { ADD_FAILURE() << "called for a dead owner"; });
    EventManager::Subscribe(kEvent, &screen, &Screen::OnScore);
    EventManager::Subscribe(kEvent, &screen, &Screen::OnAnything);

    // A fractional argument does not fit the int that OnScore takes. The mismatch is logged as an
    // error, and the handler after it is still called.
    EventManager::Notify(kEvent, 1.5);
    EXPECT_THAT(screen.heard, ElementsAre("anything"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("事件错误: rummy_choose_cards")));
    // Three of the four subscriptions remain, those owned by screen. A failed handler stays
    // subscribed, while the dead owner's entry is dropped.
    EXPECT_EQ(EventManager::Count(), before + 3);
}

TEST_F(EventBus, AScreenMayCloseItselfInItsHandlerAndHearsNothingMore) {
    const size_t before = EventManager::Count();
    Node& panel = stage().Root().AddChild<Node>("Panel");
    panel.AddChild<Node>("Label");
    const Ref<ClosingScreen> closing = panel.Add<ClosingScreen>(screen.heard);
    EventManager::Subscribe(kEvent, &screen, &Screen::OnAnything);

    EventManager::Notify(kEvent);
    // The reference reads as empty at once, even though the handler could still use the node's
    // label after destroying it.
    EXPECT_FALSE(closing);
    EXPECT_EQ(EventManager::Count(), before + 1);
    StepFrame();
    EventManager::Notify(kEvent);
    EXPECT_THAT(screen.heard, ElementsAre("closed Label", "anything", "anything"));
}

}  // namespace
}  // namespace cardhall
