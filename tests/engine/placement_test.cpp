/*
 * Checks where nodes land on the canvas, when a redraw is asked for, how a clipped scene is
 * batched, and which asset names are refused. The placing tests load a layout, change it through
 * the stage or a node, and compare boxes and positions in canvas units, with y pointing up. Groups
 * are measured after a Frame, which lays them out.
 */
#include "engine/assets.h"
#include "engine/render/painter.h"
#include "tests/engine/scene_test.h"

namespace cardhall {
namespace {

using Placing = SceneTest;

TEST_F(Placing, AnchorsAndStretchFollowTheCanvas) {
    const Ref<Node> page = Load(R"(
        <Node stretch="both" inset="10 20 30 40">
          <Node name="Corner" anchor="top-right" pivot="top-right" at="-5 -5" size="100 50"/>
        </Node>)");
    // Twice the height of 720 gives a canvas of 1600 by 720. The inset reads left, top, right,
    // bottom, so the page ends at 1600 - 30 = 1570 and 720 - 20 = 700.
    stage.FitCanvasTo({3200, 1440});
    EXPECT_THAT(page->WorldBox().min, IsAt(10, 40));
    EXPECT_THAT(page->WorldBox().max, IsAt(1570, 700));
    EXPECT_THAT(page->Find("Corner")->WorldBox().min, IsAt(1465, 645));

    stage.FitCanvasTo({800, 800});
    EXPECT_THAT(stage.Root().Size(), IsAt(1280, 720));
}

TEST_F(Placing, ACardInsideATurnedParentIsMirroredAndReadsItsAnglesBack) {
    const Ref<Node> holder = Load(R"(<Node rotate="0 180 0" scale="2"><Node name="Card"/></Node>)");
    Node& card = *holder->Find("Card");
    card.SetLocalPosition({-25, 50});
    // The half turn mirrors x and the scale doubles both: (-25, 50) becomes (50, 100) from the
    // holder's (640, 360). Setting the position runs this backwards: -40 across becomes 20.
    EXPECT_THAT(card.Position(), IsAt(690, 460));
    card.SetPosition({600, 360});
    EXPECT_THAT(card.LocalPosition(), IsAt(20, 0));

    card.SetRotation({0, 180, -10});
    EXPECT_EQ(card.LocalRotation(), Vec3(0, 0, 350));
    EXPECT_EQ(card.Rotation(), Vec3(0, 180, 350));

    card.SetParent(stage.Root());
    EXPECT_THAT(card.Position(), IsAt(600, 360));
    EXPECT_THAT(card.LocalScale(), IsAt(2, 2));
    EXPECT_EQ(card.LocalRotation(), Vec3(0, 180, 350));
}

TEST_F(Placing, GroupsPlaceTheirActiveChildrenAndFitThem) {
    const Ref<Node> column = Load(R"(
        <Column pivot="top-left" spacing="10" padding="5" fit="both" align="left">
          <Row name="Row" spacing="4" fit="both">
            <Node name="A" size="20 20"/><Node name="B" size="10 20" scale="2"/>
          </Row>
          <Grid name="Grid" cell="30 30" columns="2" fit="both">
            <Node size="30 30"/><Node size="30 30"/><Node name="C" size="30 30"/>
          </Grid>
        </Column>)");
    Frame();
    // Scale counts in a group: B takes 20 by 40, so the row is 44 by 40 and the grid 60 by 60.
    // Height is 5 + 40 + 10 + 60 + 5 = 120, and width 5 + 60 + 5 = 70. Hiding B shrinks the row to
    // 20 high.
    EXPECT_THAT(column->Size(), IsAt(70, 120));
    EXPECT_THAT(column->Find("B")->WorldBox().min, IsAt(669, 315));
    EXPECT_THAT(column->Find("C")->WorldBox().min, IsAt(645, 245));

    column->Find("B")->Hide();
    Frame();
    EXPECT_THAT(column->Size(), IsAt(70, 100));
}

TEST_F(Placing, NothingIsRedrawnWhenNothingChanged) {
    const Ref<Node> page =
        Load(R"(<Node><Text name="Shown" text="a"/><Image name="Hidden" active="false"/></Node>)");
    Frame();
    ASSERT_TRUE(stage.TakeRedraw());
    // Neither setting the same text nor scaling a hidden node may ask for a redraw.
    page->Require<Text>("Shown").SetText("a");
    page->Require("Hidden").SetScale(2);
    Frame();
    EXPECT_FALSE(stage.TakeRedraw());
    page->Require<Text>("Shown").SetText("b");
    EXPECT_TRUE(stage.TakeRedraw());
}

TEST_F(Placing, ClippedPicturesAndTextShareOneDrawCall) {
    Load(R"(
        <Node clip="true" size="100 40">
          <Image size="300 300" rotate="30"/><Text text="A long line of text"/><Image sprite="kit/coin"/>
        </Node>)");
    DrawList list;
    Painter::PaintScene(2, list);
    ASSERT_EQ(list.Batches().size(), 1u);
    // The clip box spans (590, 340) to (690, 380) on the canvas, doubled by the paint scale of 2.
    EXPECT_THAT(list.Batches()[0].bounds.min, IsAt(1180, 680));
    EXPECT_THAT(list.Batches()[0].bounds.max, IsAt(1380, 760));
}

TEST(Assets, NoNameLeadsOutsideTheFolder) {
    ASSERT_TRUE(FindAsset("Sprites/index.tsv"));
    // The length of 19 keeps the zero byte and the "x" after it, which a plain literal would lose.
    // "Sprites" is a folder, not a file.
    for (const std::string& name : {std::string("../assets/Sprites/index.tsv"), std::string("/etc/passwd"),
                                    std::string("Sprites/index.tsv\0x", 19), std::string("Sprites")}) {
        EXPECT_FALSE(FindAsset(name)) << name;
    }
}

}  // namespace
}  // namespace cardhall
