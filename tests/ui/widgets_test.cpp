/*
 * Tries the small widgets on real input and a stepped clock: buttons, the recycling grid, sprite
 * animation, rotations and chat rows. Each test builds its nodes from a short layout with Open(),
 * which shows them as the panel "W", so that paths start there. The grid tests go through
 * OpenGrid(), which logs the entries the grid fills and gives up, and they measure places with
 * CornerOf().
 */
#include <list>

#include "engine/controls/controls.h"
#include "engine/layout.h"
#include "tests/support/journey.h"
#include "ui/chat_vertical_layout_group.h"
#include "ui/dynamic_grid.h"
#include "ui/event_listener.h"
#include "ui/sprite_animation.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

using testing::ElementsAre;

// Before the client, so that the layouts outlive their nodes.
struct Layouts {
    // A list, because panels keep pointing at their layout and a list doesn't move its elements as
    // it grows.
    std::list<Blueprint> layouts;
};

class Widgets : Layouts, public Journey, public Tracked {
protected:
    Node& Open(const std::string& xml) {
        return *UIManager::Instance().OpenPanel("W", &layouts.emplace_back(Blueprint::Parse("W", xml)));
    }

    // Cells are 100 by 50.
    UIDynamicGrid& OpenGrid(size_t total, const std::string& attributes) {
        Node& node = Open("<Scroll script='UIDynamicGrid' " + attributes + R"(>
            <Node name="Content" anchor="top-left" pivot="top-left"><Node name="Cell" size="100 50" active="false"/></Node>
            </Scroll>)");
        view = node.Get<ScrollView>();
        UIDynamicGrid& grid = *node.Get<UIDynamicGrid>();
        // The template is hidden in the layout. Both callbacks only note the index, so a test can
        // compare exactly which entries were touched.
        grid.Init(total, Ref<Node>(node.Require("Cell")),
                  [this](int index, Node&) { filled.push_back(index); },
                  {.destroyCall = [this](int index) { recycled.push_back(index); }});
        return grid;
    }

    // The cell's top left corner from the view's, y down.
    Vec2 CornerOf(int index) {
        // World coordinates have y up, and {0, 1} is a box's top left corner, so y is turned round
        // to count downwards.
        return (At("W/" + std::to_string(index)).WorldBox().At({0, 1}) - view->WorldBox().At({0, 1})) *
               Vec2(1, -1);
    }

    Ref<ScrollView> view;
    std::vector<int> filled, recycled;
};

TEST_F(Widgets, ClicksAreGuardedAgainstDoubleTapsAndDisabledButtons) {
    Button& button = *Open("<Button size='100 100'/>").Get<Button>();
    int clicks = 0;
    OnClick(button, this, [&] { ++clicks; });
    // Lets the time pass first, then presses and releases at one spot, and gives the total of
    // clicks so far.
    const auto tapAfter = [&](double seconds) {
        StepFrame(seconds);
        stage().input().PointerDown(button.Position());
        stage().input().PointerUp(button.Position());
        return clicks;
    };
    EXPECT_EQ(tapAfter(0.1), 1);
    // Only 0.1 seconds after the counted click, so it is taken for a double tap. The next comes
    // 0.25 seconds after that click and counts.
    EXPECT_EQ(tapAfter(0.1), 1);
    EXPECT_EQ(tapAfter(0.15), 2);
    button.SetInteractable(false);
    EXPECT_EQ(tapAfter(1), 2);
    button.SetInteractable(true);
    // The tap on the disabled button must not have started the guard, or this one, 0.01 seconds
    // later, would be lost.
    EXPECT_EQ(tapAfter(0.01), 3);
    EXPECT_EQ(platform().soundsPlayed.size(), 3U);
}

TEST_F(Widgets, ADraggedRowScrollsItsListInsteadOfClicking) {
    OpenGrid(100, "size='100 200'");
    OnClick(At("W/2"), this, [] { ADD_FAILURE() << "a drag is no click"; });
    // The row listens for clicks itself, yet the movement has to reach the list around it.
    Drag("W/2", {0, 60});
    EXPECT_GT(view->Offset(), 40);
}

TEST_F(Widgets, TheGridKeepsOnlyTheRowsInViewAndReusesTheirCells) {
    OpenGrid(100, "size='200 200'");
    // Two cells fit side by side, so 100 entries make 50 rows of 50 each.
    EXPECT_EQ(view->Content().Height(), 50 * 50);
    // Four rows fill the view, and a fifth is kept ready for when it stands between two rows.
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(CornerOf(3), Vec2(100, 50));

    view->SetOffset(40);
    EXPECT_EQ(CornerOf(0), Vec2(0, -40)) << "a row stays while any of it shows";
    EXPECT_THAT(filled, ElementsAre());

    const Node* top = Find("W/0");
    // Row 0 has now left entirely. Its two cells are given up and come back as entries 10 and 11.
    view->SetOffset(50);
    EXPECT_THAT(recycled, ElementsAre(0, 1));
    EXPECT_THAT(filled, ElementsAre(10, 11));
    // The same node under a new name, not a new one.
    EXPECT_EQ(Find("W/10"), top);

    view->ScrollToEnd();
    // The content is 2500 high, so the end is at 2300. Entry 99 is in row 49, at 2450, which is
    // 150 below the view's top.
    EXPECT_EQ(CornerOf(99), Vec2(100, 150));
    EXPECT_TRUE(view->Find("CachedObject"));
    EXPECT_EQ(view->Content().ChildCount(), 11) << "ten cells and the template";
}

TEST_F(Widgets, ARefillKeepsThePlaceAndMayBeEmpty) {
    UIDynamicGrid& grid = OpenGrid(5, "size='200 100'");
    EXPECT_EQ(view->Content().Height(), 150);
    view->ScrollToEnd();
    // Given only a total, the grid keeps its template and callbacks. The offset stays at 50, so
    // entry 2, which begins the second row, is at the top.
    grid.Init(40);
    EXPECT_EQ(CornerOf(2), Vec2(0, 0));

    filled.clear();
    view->SetOffset(100);
    // Rows 1 to 3 were filled before, and at offset 100 only row 4 is new.
    EXPECT_THAT(filled, ElementsAre(8, 9)) << "each entry is filled once, however often the grid was";

    grid.Init(0);
    StepFrame();
    EXPECT_EQ(view->Content().Height(), 0);
    EXPECT_FALSE(Sees("W/0"));
}

TEST_F(Widgets, TheGridWorksNarrowerThanACellAndSideways) {
    OpenGrid(3, "size='30 200'");
    // At least one cell goes in each row, however narrow the view, so entry 2 is in the third row.
    EXPECT_EQ(CornerOf(2).y, 100);

    OpenGrid(50, "size='300 100' direction='horizontal'");
    view->ScrollToEnd();
    // Sideways the cells run down first, two to a column. The 25 columns are 2500 wide and the end
    // is at 2200, so entry 49 is at 2400 - 2200 = 200, in the lower row.
    EXPECT_EQ(CornerOf(49), Vec2(200, 50));
}

TEST_F(Widgets, SpriteAnimationWaitsPlaysPausesAndLoops) {
    Node& node = Open(R"(<Node script="SpriteAnimation" sprites="icons" prefix="icon_" fps="10" loop="true"
                               interval="2" delay="1.5"><Image name="Image" size="9 9"/></Node>)");
    const Image& image = node.Require<Image>("Image");
    const int frames = SpriteDatabase("icons").count();
    const auto nextFrame = [&] {
        // At 10 frames a second a frame lasts 0.1 seconds, so each step goes just beyond one
        // frame.
        StepFrame(0.11);
        return image.IsDrawn() ? SpriteOf("W/Image") : "hidden";
    };
    Step(1.4);
    EXPECT_FALSE(Sees("W/Image"));
    Until("W/Image", 0.2);

    for (int frame = 1; frame <= frames; ++frame) EXPECT_EQ(nextFrame(), fmt::format("icons/icon_{}", frame));
    EXPECT_EQ(nextFrame(), "hidden");
    // With the check below this makes 1.81 seconds of the pause of 2, still hidden. The next two
    // steps bring it to 2.01, and the first frame is back.
    StepFrame(1.7);
    EXPECT_EQ(nextFrame(), "hidden");
    StepFrame(0.09);
    EXPECT_EQ(nextFrame(), "icons/icon_1");

    node.Get<SpriteAnimation>()->Loop = false;
    Step(5);
    // Without the loop it stays on its last frame instead of hiding.
    EXPECT_EQ(SpriteOf("W/Image"), fmt::format("icons/icon_{}", frames));
}

TEST_F(Widgets, RotationsTurnBothWaysOnlyWhileEnabled) {
    Node& node = Open(
        R"(<Node><Node name="L" script="RotaZ" speed="4"/><Node name="R" script="Rota_Z" speed="4"/></Node>)");
    Step(5);
    // Turning on for this second would add about 18 degrees, far beyond the tolerance of 2.
    node.Hide();
    Step(1);
    EXPECT_NEAR(node.Require("L").Rotation().z, 90, 2);
    // 270 is the same as 90 degrees the other way.
    EXPECT_NEAR(node.Require("R").Rotation().z, 270, 2);
}

TEST_F(Widgets, ChatRowsAreMadeOnceAndCanBeParked) {
    Node& node =
        Open(R"(<Scroll script="ChatVerticalLayoutGroup"><Node name="Content"/><Node name="Row"/></Scroll>)");
    auto& rows = *node.Get<ChatVerticalLayoutGroup>();
    rows.Init(2, node.Require("Row"));
    // Two rows are there already, so this call has to make up the difference and not add three
    // more.
    rows.Init(3, node.Require("Row"));
    rows.Remove(1);
    EXPECT_EQ(node.Require("Content").ChildCount(), 3);
    EXPECT_FALSE(node.Require("cacheObj").IsActive());
}

}  // namespace
}  // namespace cardhall
