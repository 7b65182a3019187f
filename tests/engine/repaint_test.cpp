#include <fstream>
#include <functional>

#include "engine/platform/window.h"
#include "engine/render/painter.h"
#include "engine/render/repaint.h"
#include "tests/engine/scene_test.h"

namespace cardhall {
namespace {

// Shows a texture that is written over in place, as a scratch card is.
class Slate : public Node {
public:
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(Bitmap({32, 32}, {0, 0, 255, 255}));

protected:
    void Paint(Painter& painter) override {
        painter.Quad(texture, LocalBox(), {{0, 1}, {1, 0}}, Color::White, Color::White);
    }
};

// A real window keeps its picture between frames and paints again only where it changed. Each frame of a busy
// scene must come out as it does when painted whole.
class Repainting : public SceneTest {
protected:
    // The largest difference in any channel, and where it lies.
    static std::string Difference(const Bitmap& shown, const Bitmap& whole) {
        int most = 0, at = 0;
        for (size_t i = 0; i < shown.pixels.size(); ++i) {
            const Pixel a = shown.pixels[i], b = whole.pixels[i];
            const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (difference > most) most = difference, at = int(i);
        }
        return most <= 1 ? "" : fmt::format("{} at ({}, {})", most, at % shown.size.x, at / shown.size.x);
    }

    // One that paints in its own buffer and one that paints in a canvas, each for the whole run and never
    // closed: closing unloads the renderer's libraries, and what they hold would then count as leaked.
    static Window& OneWindow(bool canvas) {
        static Window& inWindow = *new Window("", {640, 360}, Window::Kind::OffScreen);
        static Window& withCanvas = []() -> Window& {
            Window& window = *new Window("", {640, 360}, Window::Kind::OffScreen);
            window.UseCanvas();
            return window;
        }();
        return canvas ? withCanvas : inWindow;
    }

    explicit Repainting(bool canvas = false) : window(OneWindow(canvas)) {}

    Window& window;
};

// Over a clear background, and over an opaque backdrop, under which the areas are not cleared; in the window
// and in a canvas.
class PartialRepaint : public Repainting,
                       public testing::WithParamInterface<std::tuple<std::string_view, bool>> {
protected:
    PartialRepaint() : Repainting(std::get<1>(GetParam())) {}
};

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, PartialRepaint,
    testing::Combine(testing::Values("", R"(<Image sprite="kit/backdrop_violet" size="1280 720"/>)"),
                     testing::Bool()));

TEST_P(PartialRepaint, MatchesAWholeOne) {
    const Ref<Node> scene = Load(fmt::format(R"(
        <Node size="1280 720">{}
          <Image sprite="kit/glow" size="1280 720" color="#203060"/>
          <Image name="Mover" sprite="kit/coin" size="120 120" at="-400 0"/>
          <Image name="Fader" sprite="kit/coin" size="160 160" at="-150 120" color="#ff8080"/>
          <Image name="Light" sprite="kit/glow" size="260 200" at="0 -120" additive="true" color="#80ff40"/>
          <Node name="Window" clip="true" size="200 120" at="300 0" rotate="10">
            <Image name="Inside" sprite="kit/coin" size="160 160" at="-120 0"/>
          </Node>
          <Image name="Below" sprite="kit/coin" size="140 140" at="-380 -220" color="#ff4040"/>
          <Image name="Above" sprite="kit/coin" size="140 140" at="-330 -200" color="#4040ff"/>
          <Image name="Late" sprite="kit/coin" size="100 100" at="450 220" active="false"/>
          <Text name="Count" text="0" at="0 260" size="400 60"/>
        </Node>)",
                                             std::get<0>(GetParam())));
    const Ref<Node> mover = scene->Find("Mover");
    Slate& slate = scene->AddChild<Slate>();
    slate.SetSize({160, 160});
    slate.SetAnchoredPosition({480, -200});
    Frame();
    window.Capture(stage);

    for (int step = 1; step <= 6; ++step) {
        if (mover) mover->SetAnchoredPosition({-400 + 53.3f * step, 17.1f * step});
        scene->Require("Fader").SetGroupAlpha(1 - 0.15f * step);
        scene->Require("Light").SetLocalRotation({0, 0, 23.f * step});
        scene->Require("Inside").SetAnchoredPosition({-120 + 41.7f * step, 9.f * step});
        scene->Require("Late").SetActive(step == 2 || step == 3);
        if (step == 4) scene->Require("Below").BringToFront();
        if (step == 5) mover->Destroy();
        slate.texture->Write({4 * step, 2 * step}, Bitmap({6, 6}, {255, 0, 0, 255}));
        scene->Require<Text>("Count").SetText(std::to_string(7919 * step));
        Frame();

        const Bitmap shown = window.Capture(stage);
        window.RepaintWhole();
        EXPECT_EQ(Difference(shown, window.Capture(stage)), "") << "after step " << step;
    }
}

// A light that pulses over a deep stack is painted over a picture held of what lies beneath it. That picture
// must not outlast a change beneath the light, nor be taken for more than it holds when the light grows.
class HeldPicture : public Repainting, public testing::WithParamInterface<bool> {
protected:
    HeldPicture() : Repainting(GetParam()) {}

    // Poses the scene at each step, frame after frame, each painted where it changed; then poses it again at
    // each step, painted whole, and compares.
    void ExpectEachFrameAsPaintedWhole(int steps, const std::function<void(int)>& pose) {
        pose(0);
        Frame();
        window.Capture(stage);
        std::vector<Bitmap> shown;
        for (int step = 1; step <= steps; ++step) {
            pose(step);
            Frame();
            shown.push_back(window.Capture(stage));
        }
        for (int step = 1; step <= steps; ++step) {
            pose(step);
            Frame();
            window.RepaintWhole();
            EXPECT_EQ(Difference(shown[step - 1], window.Capture(stage)), "") << "after step " << step;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Ways, HeldPicture, testing::Bool());

TEST_P(HeldPicture, StaysTrueToWhatLiesBeneath) {
    const Ref<Node> scene = Load(R"(
        <Node size="1280 720">
          <Image sprite="kit/glow" size="1280 720" color="#203060"/>
          <Image sprite="kit/glow" size="1000 600" color="#602030"/>
          <Image sprite="kit/coin" size="500 500" color="#808080"/>
          <Image sprite="kit/coin" size="400 400" color="#4040ff"/>
          <Image name="Beneath" sprite="kit/coin" size="120 120" color="#40ff40"/>
          <Image name="Pulse" sprite="kit/glow" size="300 300" additive="true"/>
          <Image name="Tip" sprite="kit/coin" size="60 60" at="0 230"/>
        </Node>)");
    const auto pose = [&](int step) {
        scene->Require("Pulse").SetGroupAlpha(0.2f + 0.1f * float(step % 5));
        scene->Require("Pulse").SetSize(step >= 6 ? Vec2(460, 460) : Vec2(300, 300));
        scene->Require("Tip").SetAnchoredPosition({0, 230 - 3.f * float(step)});
        scene->Require<Image>("Beneath").SetColor(Color::Hex(step >= 4 ? 0xff4040 : 0x40ff40));
    };
    ExpectEachFrameAsPaintedWhole(8, pose);
}

// Two lights that pulse over a table, apart, and a ring that turns beneath them and touches both. The stack
// under each light is held, and the ring's own part too, as their boxes may not overlap.
TEST_P(HeldPicture, StaysTrueBetweenTwoLightsAndARing) {
    const Ref<Node> scene = Load(R"(
        <Node size="1280 720">
          <Image sprite="kit/glow" size="1280 720" color="#203060"/>
          <Image sprite="kit/coin" size="1000 600" color="#602030"/>
          <Node at="-236 28">
            <Image sprite="kit/coin" size="300 290" color="#4040ff"/>
            <Image name="Left" sprite="kit/glow" size="340 330" additive="true"/>
            <Image sprite="kit/coin" size="60 60" color="#40ff40"/>
          </Node>
          <Node at="236 28">
            <Image sprite="kit/coin" size="300 290" color="#ff4040"/>
            <Image name="Right" sprite="kit/glow" size="340 330" additive="true"/>
            <Image sprite="kit/coin" size="60 60" color="#40ff40"/>
          </Node>
          <Image name="Ring" sprite="kit/glow" size="180 180" at="0 -174" color="#ffe070"/>
        </Node>)");
    const auto pose = [&](int step) {
        scene->Require("Left").SetGroupAlpha(0.3f + 0.1f * float(step % 5));
        scene->Require("Right").SetGroupAlpha(0.7f - 0.1f * float(step % 5));
        scene->Require("Ring").SetLocalRotation({0, 0, -17.f * float(step)});
    };
    ExpectEachFrameAsPaintedWhole(6, pose);
}

// What changed is painted again and no more: areas that overlap are not joined into the box around them where
// that would take in much that neither covers, and areas never overlap, or what blends would blend twice.
TEST_F(Repainting, AreasCoverWhatChangedAndNoMore) {
    const auto texture = std::make_shared<Texture>(Bitmap({4, 4}, {255, 255, 255, 255}));
    const auto picture = [&](const std::vector<Box>& boxes, uint8_t shade) {
        DrawList list;
        for (const Box& box : boxes) {
            const Pixel color{shade, shade, shade, 255};
            const Vertex corners[] = {{box.min, {0, 0}, color},
                                      {{box.max.x, box.min.y}, {1, 0}, color},
                                      {box.max, {1, 1}, color},
                                      {{box.min.x, box.max.y}, {0, 1}, color}};
            list.Add(texture, corners);
        }
        return list;
    };
    const Box left{{234, 167}, {574, 497}}, right{{706, 167}, {1046, 497}}, ring{{550, 444}, {730, 624}};
    const float overlaps = 2 * 24 * 53;
    const struct {
        std::string_view what;
        std::vector<Box> changed;
        float covered;
        size_t areas;
    } cases[] = {
        {"two lights and a ring between", {left, right, ring}, 2 * 340 * 330 + 180 * 180 - overlaps, 0},
        {"two lights apart", {left, right}, 2 * 340 * 330, 2},
        {"two halves of a box", {{{100, 100}, {200, 300}}, {{200, 100}, {300, 300}}}, 200 * 200, 1},
        {"a box and one that it all but holds",
         {{{100, 100}, {300, 300}}, {{110, 110}, {310, 290}}},
         210 * 200,
         1},
    };
    for (const auto& [what, changed, covered, areas] : cases) {
        SCOPED_TRACE(what);
        Repaint repaint;
        repaint.Compare(picture(changed, 100), {1280, 720});
        repaint.Compare(picture(changed, 200), {1280, 720});
        ASSERT_FALSE(repaint.Whole());
        const auto& painted = repaint.Areas();
        float area = 0;
        for (size_t i = 0; i < painted.size(); ++i) {
            area += painted[i].Size().x * painted[i].Size().y;
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(painted[i].Overlaps(painted[j])) << i << " and " << j;
        }
        EXPECT_EQ(area, covered);
        if (areas > 0) {
            EXPECT_EQ(painted.size(), areas);
        }
        // Every corner and the middle of what changed lies in an area.
        for (const Box& box : changed) {
            for (const Vec2 point : {box.min + 0.5f, box.max - 0.5f, box.Center()}) {
                EXPECT_TRUE(std::ranges::any_of(painted, [&](const Box& one) { return one.Contains(point); }))
                    << point.x << ", " << point.y;
            }
        }
    }
}

// An opaque picture is drawn without blending, and hides what lies whole beneath it; neither may outlast a
// write that leaves it clear in part.
TEST_F(Repainting, APictureWrittenClearShowsWhatLiesBeneath) {
    const Ref<Node> scene = Load(R"(<Image size="1280 720" color="#ff0000"><Image size="200 100"/></Image>)");
    Slate& slate = scene->AddChild<Slate>();
    slate.SetSize({400, 300});
    Frame();
    const glm::ivec2 spot{300, 170};
    EXPECT_EQ(window.Capture(stage).At(spot.x, spot.y), (Pixel{0, 0, 255, 255}));

    slate.texture->Write({0, 0}, Bitmap({32, 16}, Pixel{}));
    Frame();
    EXPECT_EQ(window.Capture(stage).At(spot.x, spot.y), (Pixel{255, 255, 255, 255}));
}

// A panel's backdrop the size of the canvas hides the table beneath it, though their edges meet; one that
// stops short of a whole pixel leaves the edge to what lies beneath.
TEST_F(Repainting, AnOpaquePictureHidesOneOfItsOwnSize) {
    const Ref<Node> scene = Load(R"(<Node size="1280 720"/>)");
    Slate& table = scene->AddChild<Slate>();
    table.SetSize({1280, 720});
    Slate& panel = scene->AddChild<Slate>();
    for (const float width : {1280.f, 1279.5f}) {
        panel.SetSize({width, 720});
        DrawList list;
        Painter::PaintScene(1, list);
        const bool hidden = width == 1280;
        ASSERT_EQ(list.Batches().size(), hidden ? 1u : 2u) << width;
        EXPECT_EQ(list.Batches().back().texture, panel.texture) << width;
    }
}

// The process's peak memory, from when it was last set to what is in use.
double PeakMegabytesSince() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A panel that closes lets go of its large pictures, and the next one to open makes its own. The old ones
// must be gone by then, or the two panels' pictures are held together for a moment.
TEST_F(Repainting, LetsGoOfOldPicturesBeforeMakingNewOnes) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer holds freed memory back, so the peak cannot show it let go of";
#endif
    const Ref<Node> scene = Load(R"(<Node size="1280 720"/>)");
    scene->AddChild<Slate>().SetSize({1280, 720});
    Node& panels = scene->AddChild<Node>();
    const auto show = [&](std::shared_ptr<Texture> picture) {
        // As a window shows frames: off screen, only reading the picture back would wait for its drawing.
        panels.DestroyChildren();
        Frame();
        window.Present(stage);
        Slate& panel = panels.AddChild<Slate>();
        panel.SetSize({640, 360});
        panel.texture = std::move(picture);
        Frame();
        window.Present(stage);
    };
    // Each of a size of its own, so that none can take another's place.
    const auto picture = [](glm::ivec2 size) {
        return std::make_shared<Texture>(Bitmap(size, {0, 128, 0, 255}));
    };
    show(picture({2000, 1900}));
    show(picture({1900, 2000}));
    auto next = picture({1950, 1950});
    const double megabytes = 1950.0 * 1950 * sizeof(Pixel) / (1 << 20);

    ResetPeak();
    const double before = PeakMegabytesSince();
    show(std::move(next));
    EXPECT_LT(PeakMegabytesSince() - before, megabytes / 2);
}

}  // namespace
}  // namespace cardhall
