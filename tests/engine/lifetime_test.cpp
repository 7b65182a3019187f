/*
 * Checks when nodes and components begin and end, and what still works while they do. Probe writes
 * its callbacks into the fixture's `calls` and can run an action at that moment; Panel closes
 * itself from handlers and coroutines. The tests load a small layout, drive it with Show, Hide,
 * Destroy and frames, then compare `calls`. Destroying has two steps: refs test false at once, but
 * the objects stay usable until the next Frame.
 */
#include "tests/engine/scene_test.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Probe : public Component {
public:
    Probe(std::vector<std::string>& calls, std::string name) : _calls(calls), _name(std::move(name)) {}

    std::map<std::string, std::function<void()>> on;

private:
    // The entry is written before the action runs, so it stands even if the action throws. Keys
    // leave out `_name`: on["frame"] answers to "a.frame". Without the contains test, on[what]
    // would insert an empty function, and calling that throws.
    void Note(const std::string& what) {
        _calls.push_back(_name + what);
        if (on.contains(what)) on[what]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    std::vector<std::string>& _calls;
    std::string _name;
};

// A panel that closes itself and then goes on using its own parts, as real handlers do.
class Panel : public Component {
public:
    Ref<Button> CloseBtn = Bind("CloseBtn");
    Ref<Text> Label = Bind("Label");

    void Close() {
        node().Destroy();
        Label->SetText("closed");
        node().AddChild("late");
    }

    // `afterwards` is taken by value, so it lives in the coroutine's own frame across both waits.
    // The panel is gone by the second wait, and the routine must not resume from it.
    Routine CloseSoon(std::function<void()> afterwards) {
        co_await NextFrame();
        Close();
        co_await NextFrame();
        afterwards();
    }

    Routine CloseNow() {
        Close();
        co_return;
    }

    // CloseNow finishes normally after closing the panel, which would otherwise resume this
    // routine; `afterwards` must still not run.
    Routine CloseFromInner(std::function<void()> afterwards) {
        co_await NextFrame();
        co_await CloseNow();
        afterwards();
    }
};

constexpr const char* kPanel = R"(
    <Node name="Panel" script="Panel">
      <Button name="CloseBtn" size="100 100"/>
      <Text name="Label"/>
    </Node>)";

class Lifetimes : public SceneTest {
protected:
    Lifetimes() { Scripts::Register<Panel>("Panel"); }
};

TEST_F(Lifetimes, CallbacksComeInOrderFromTheFirstActivation) {
    const Ref<Node> node = Load(R"(<Node active="false"/>)");
    node->Add<Probe>(calls, "");
    Frame();
    EXPECT_THAT(calls, IsEmpty());

    node->Show();
    Frame();
    stage.SetPaused(true);
    stage.SetPaused(false);
    node->Hide();
    Frame();
    // A second Show brings enable again, but neither create nor start.
    node->Show();
    Frame();
    node->Destroy();
    Frame();
    EXPECT_THAT(calls, ElementsAre("create", "enable", "start", "frame", "pause", "resume", "disable",
                                   "enable", "frame", "disable", "destroy"));
}

TEST_F(Lifetimes, ARefTestsFalseAtOnceAndThrowsAfterTheFrame) {
    const Ref<Panel> panel = Load<Panel>(kPanel);
    const Ref<Text> label = panel->Label;
    panel->node().Destroy();
    EXPECT_FALSE(panel || label);
    EXPECT_EQ(stage.Root().ChildCount(), 0);
    EXPECT_EQ(label->Name(), "Label");
    Frame();
    EXPECT_THROW(label->Name(), std::logic_error);
}

TEST_F(Lifetimes, APanelMayCloseItselfFromAnyCallbackAndAllItOwnsEnds) {
    const std::map<std::string, std::function<void(Panel*)>> ways = {
        {"click",
         [&](Panel* p) {
             p->CloseBtn->Clicked.Connect(p, [p] { p->Close(); }), Tap({640, 360});
         }},
        {"timeline", [&](Panel* p) { Timeline(p).Call([p] { p->Close(); }).Call(Note("next call")).Play(); }},
        {"delayed call", [&](Panel* p) { After(p, 0, [p] { p->Close(); }); }},
        {"routine", [&](Panel* p) { Start(p, p->CloseSoon(Note("routine went on"))); }},
        {"inner routine", [&](Panel* p) { Start(p, p->CloseFromInner(Note("outer routine went on"))); }},
    };
    for (const auto& [name, closeIt] : ways) {
        SCOPED_TRACE(name);
        const Ref<Panel> panel = Load<Panel>(kPanel);
        // Left running, this call and the looping timeline would both note something within the
        // second that Pass runs, so empty `calls` shows that the panel's end stopped them.
        Every(panel, 0.5f, 0.1f, Note("repeating call"));
        Timeline(panel).Then(Scale(panel->Label, 2, 0.5f)).Call(Note("timeline")).Loop().Play();
        closeIt(panel.Get());
        Pass(1);
        EXPECT_FALSE(panel);
        EXPECT_THAT(calls, IsEmpty());
        EXPECT_EQ(stage.scheduler().Count(), 0u);
    }
}

TEST_F(Lifetimes, HandlersMayDestroyTheirOwnNodeOrItsParent) {
    for (const char* moment : {"create", "enable", "start", "frame", "disable", "destroy"}) {
        SCOPED_TRACE(moment);
        // The inactive parent holds back create until Show, by when the action is in place.
        const Ref<Node> parent = Load(R"(<Node active="false"><Node name="Child"/></Node>)");
        const Ref<Node> child = parent->Find("Child");
        child->Add<Probe>(calls, "").on[moment] = [=] { parent->Destroy(), child->Destroy(); };
        parent->Show();
        Frame();
        // For "disable" and "destroy" the action is still waiting, as nothing has ended the child
        // yet; for the other moments the child is already gone. However many Destroy calls are
        // made, destroy must come once.
        if (child) child->Destroy();
        Frame();
        EXPECT_FALSE(parent);
        EXPECT_EQ(std::ranges::count(std::exchange(calls, {}), "destroy"), 1);
    }
}

TEST_F(Lifetimes, AnExceptionIsLoggedAndTheFrameGoesOn) {
    const auto fail = [] { throw std::runtime_error("mistake"); };
    stage.Root().AddChild().Add<Probe>(calls, "a.").on["frame"] = fail;
    stage.Root().AddChild().Add<Probe>(calls, "b.");
    Timeline(stage.Root()).Call(fail).Call(Note("call")).Play();
    // Create and enable have already come, so clearing leaves just what the frame brings.
    calls.clear();
    Frame();
    EXPECT_THAT(calls, ElementsAre("a.start", "a.frame", "b.start", "b.frame", "call"));
    // One error is the probe's and one the timeline's, whose next call still runs. Taking them
    // here lets the fixture's destructor find none.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("mistake", "mistake"));
}

TEST_F(Lifetimes, ACopyBindsToItsOwnParts) {
    const Ref<Panel> original = Load<Panel>(kPanel);
    original->Label->SetText("first");
    original->CloseBtn->Clicked.Connect(original, Note("original's handler"));
    const Ref<Panel> copy = stage.Root().Adopt(original->node().Copy())->Get<Panel>();
    EXPECT_EQ(copy->Label->GetText(), "first");
    EXPECT_EQ(copy->Label->Parent(), &copy->node());
    // Both buttons lie at this point. Empty `calls` shows that the tap does not reach the original
    // and that its handler was not copied.
    Tap({640, 360});
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Lifetimes, AMissingNodeNamesLayoutAndNode) {
    EXPECT_THAT(
        [&] { Load(R"(<Node script="Panel"><Button name="CloseBtn"/></Node>)"); },
        testing::ThrowsMessage<std::logic_error>(AllOf(HasSubstr("layout Test"), HasSubstr("Label"))));
}

}  // namespace
}  // namespace cardhall
