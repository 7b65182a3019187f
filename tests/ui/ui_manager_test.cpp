/*
 * Opens panels, dialogs, toasts and the connection spinner through the one UIManager, and checks
 * which nodes live, what they show and which callbacks run. A Ref turns false once its node is
 * destroyed, and the tests use this to tell closing from hiding. Callbacks carry an owner and note
 * their answers in `answers`, so the order and the absence of a call can both be seen. The spinner
 * is counted, by direct calls as well as by SpinnerHold objects.
 */
#include "ui/ui_manager.h"

#include "core/localization.h"
#include "engine/controls/controls.h"
#include "engine/layout.h"
#include "tests/support/journey.h"
#include "ui/spinner_hold.h"

namespace cardhall {
namespace {

using testing::ElementsAre;

const Blueprint& Page() {
    // Static, because OpenPanel() is handed its address and it has to outlive the panels made from
    // it.
    static const Blueprint page = Blueprint::Parse("Page", R"(
        <Node stretch="both">
          <Text name="Fixed" key="common_ok" script="TextFont"/>
          <Text name="Changed" key="common_ok" script="TextFont"/>
          <Text name="Later" key="common_cancel" script="TextFont" active="false"/>
        </Node>)");
    return page;
}

class Ui : public Journey, public Tracked {
protected:
    Callback<bool> Noting(std::string who) {
        // `who` is captured by value, since the callback runs long after this returns.
        return {this, [this, who](bool ok) { answers.push_back(who + (ok ? " ok" : " cancel")); }};
    }

    UIManager& ui = UIManager::Instance();
    std::vector<std::string> answers;
};

TEST_F(Ui, ReopeningAPanelPutsAFreshOneOnTop) {
    const Ref<Node> old = ui.OpenPanel("A", &Page());
    const Ref<Node> other = ui.OpenPanel("B", &Page());
    const Ref<Node> fresh = ui.OpenPanel("A", &Page());
    EXPECT_FALSE(old);
    // Later children are drawn over earlier ones, so the reopened panel is now in front of B.
    EXPECT_THAT(fresh->Parent()->Children(), ElementsAre(other, fresh));

    ui.HidePanel("A");
    EXPECT_FALSE(Sees("A"));
    ui.ClosePanel("B");
    EXPECT_FALSE(other);

    // This node hangs under the root and was not opened as a panel, and CloseAll() has to remove
    // it as well.
    const Ref<Node> surface = stage().Root().AddChild("GGL");
    ui.CloseAll();
    EXPECT_FALSE(fresh);
    EXPECT_FALSE(surface);
}

TEST_F(Ui, AnUnknownNameOpensNothing) {
    EXPECT_FALSE(ui.OpenPanel("UINowhere"));
    EXPECT_TRUE(Logged("加载界面失败!:UINowhere"));
    for (const char* name : {"", "UINowhere", "UIRoot", "../Prefab/UIMain"})
        EXPECT_FALSE(ui.IsKnownPanel(name));
}

TEST_F(Ui, LabelsFollowTheLanguageUntilCodeSetsThem) {
    const Ref<Node> page = ui.OpenPanel("A", &Page());
    EXPECT_NE(TextOf("A/Fixed"), "OK");
    // From here on the text belongs to the code, and a change of language must leave it alone.
    page->Require<Text>("Changed").SetText("12");

    Localization::Instance().SetLanguage(LanguageEnum::English);
    ui.ChangeFont();
    // The copy is taken from a label that was hidden during the change, and must still come up in
    // the new language.
    const Ref<Node> copy = page->Adopt(page->Require("Later").Copy());
    copy->Show();
    EXPECT_EQ(TextOf("A/Fixed"), "OK");
    EXPECT_EQ(TextOf("A/Changed"), "12");
    EXPECT_EQ(TextOf("A/Later"), "Cancel");
    EXPECT_EQ(&page->Require<Text>("Fixed").GetFont(), Localization::GetFont(LanguageEnum::English));
}

TEST_F(Ui, EachShowOfADialogHasItsOwnButtonsAndCallback) {
    ui.ShowTip("common_ok", Noting("question"));
    Click("UITipPanel/CancelBtn");
    ui.ShowTipFormat("plain", {this, [this] { answers.emplace_back("plain"); }});
    EXPECT_FALSE(Sees("UITipPanel/CancelBtn"));
    Click("UITipPanel/OkBtn");

    // This dialog is replaced before it is answered, so its callback must not run, not even when
    // the next one is confirmed.
    ui.ShowTipByImage(nullptr, "replaced", "Yes", "No", Noting("replaced"));
    ui.ShowRewardTip(FindSprite("kit/coins"), "500");
    EXPECT_EQ(SpriteOf("UITipByImage/Sprite"), "kit/coins");
    Click("UITipByImage/OkBtn");

    EXPECT_THAT(answers, ElementsAre("question cancel", "plain"));
    EXPECT_FALSE(Sees("UITipPanel") || Sees("UITipByImage"));
    // One sound for each of the three clicks.
    EXPECT_EQ(platform().soundsPlayed.size(), 3U);
}

TEST_F(Ui, ADialogShownFromAnotherDialogsCallbackStays) {
    // The callback shows the same dialog again while the first click is still being handled.
    // Closing it after the callback would take the second message away.
    ui.ShowMessage("first", "Go",
                   {this, [this](bool) { ui.ShowMessage("second", "Yes", "No", Noting("second")); }});
    Click("UIMessage/_okBtn");
    EXPECT_EQ(TextOf("UIMessage/_content"), "second");
    Click("UIMessage/_okBtn");
    EXPECT_THAT(answers, ElementsAre("second ok"));
}

TEST_F(Ui, ADialogOutlivesItsOwnerButItsCallbackDoesNot) {
    // The panel owns the callback, not the dialog: closing the panel drops the call but leaves the
    // dialog open to be confirmed.
    ui.ShowTip("common_ok",
               {ui.OpenPanel("A", &Page()), [] { ADD_FAILURE() << "called for a closed panel"; }});
    ui.ClosePanel("A");
    Click("UITipPanel/OkBtn");
    EXPECT_FALSE(Sees("UITipPanel"));
}

TEST_F(Ui, ToastsRiseAndGoOneByOne) {
    ui.ShowErrorTip("first");
    Step(1);
    ui.ShowErrorTip("second", Color::Green);
    EXPECT_EQ(At("UIErrorTip/item").LocalPosition().y, 100);
    // The first toast is now 1.8 seconds old and gone, the second 0.8 seconds old and alone. One
    // more second brings the second to 1.8 as well.
    Step(0.8);
    EXPECT_EQ(TextOf("UIErrorTip"), "second");
    Step(1);
    EXPECT_FALSE(Sees("UIErrorTip"));
}

TEST_F(Ui, TheSpinnerCountsWaitsBlocksAtOnceAndTurnsAfterASecond) {
    StepFrame();
    // Nothing is waiting yet, and this must not take the count below zero. Otherwise the two shows
    // and one hide that follow would end at 0 instead of 1.
    ui.HideConnection();
    ui.ShowConnection();
    ui.ShowConnection();
    ui.HideConnection();
    // Touches are blocked as soon as a wait begins, though the turning sign comes only after a
    // second.
    EXPECT_FALSE(CanReach(At("_languageParent/1")));
    Step(0.9);
    EXPECT_FALSE(Sees("UIConnection/wait"));
    Step(0.2);
    EXPECT_TRUE(Sees("UIConnection/wait"));

    ui.HideConnection();
    EXPECT_FALSE(Sees("UIConnection"));
    // A new wait starts its second from the beginning.
    ui.ShowConnection();
    EXPECT_FALSE(Sees("UIConnection/wait"));
}

TEST_F(Ui, AHoldIsReleasedOnceAndNotAfterAReset) {
    SpinnerHold stale;
    ui.ForceHideConnection();
    SpinnerHold first, second;
    // The reset has already dropped this hold, so releasing it must not take away one of the two
    // newer ones.
    stale.Release();
    EXPECT_EQ(ui.ConnectCount(), 2);

    {
        // Moving hands the hold over without changing the count, and the end of the block then
        // releases it once, from 2 to 1.
        const SpinnerHold moved = std::move(first);
        EXPECT_EQ(ui.ConnectCount(), 2);
    }
    // `first` was emptied by the move, so the assignment has nothing to release and the count
    // stays at 1.
    first = std::move(second);
    EXPECT_EQ(ui.ConnectCount(), 1);
    first.Release();
    first.Release();
    EXPECT_EQ(ui.ConnectCount(), 0);
}

}  // namespace
}  // namespace cardhall
