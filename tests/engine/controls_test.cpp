/*
 * Checks the controls of the interface and the typesetting beneath them. A control test loads a
 * page from markup, sends taps, drags, keys or wheel turns at screen positions, and compares the
 * resulting values or the list of calls. The pages are centred on 640, 360, from which the
 * positions in the tests follow. The typesetting tests need no scene: they break a text at a given
 * width and compare the lines.
 */
#include "tests/engine/scene_test.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using Controls = SceneTest;

TEST_F(Controls, AClickNeedsPressAndReleaseOnTheTopmostEnabledButton) {
    const Ref<Node> page = Load(R"(
        <Button name="Backdrop" size="1280 720">
          <Node size="400 400" blocks="true">
            <Button name="Ok" size="100 100"><Text text="OK"/></Button>
            <Button name="Off" at="150 0" size="100 100" interactable="false"/>
          </Node>
        </Button>)");
    page->Get<Button>()->Clicked.Connect(page, Note("backdrop"));
    page->Require<Button>("Ok").Clicked.Connect(page, Note("ok"));
    page->Require<Button>("Off").Clicked.Connect(page, Note("off"));

    // Five gestures, two clicks. The first hits Ok. The second hits the disabled button, which
    // swallows it without passing it to the backdrop. The third lands on the blocking panel, which
    // reaches from 160 to 560. The fourth is pressed on Ok but released on the panel. The last one
    // finds the bare backdrop.
    Tap({640, 360});
    Tap({790, 360});
    Tap({640, 500});
    Swipe({640, 360}, {640, 500});
    Tap({20, 20});
    EXPECT_THAT(calls, ElementsAre("ok", "backdrop"));
}

TEST_F(Controls, InAGroupTheOldToggleGoesOffBeforeTheNewOneGoesOn) {
    // B sits one node deeper than A, so the group has to cover toggles below its direct children
    // too.
    const Ref<Node> group = Load(R"(
        <Node toggle-group="true">
          <Toggle name="A" size="100 100" on="true"><Node name="On"/></Toggle>
          <Node at="200 0"><Toggle name="B" size="100 100"/></Node>
        </Node>)");
    for (std::string name : {"A", "B"}) {
        group->Require<Toggle>(name).Changed.Connect(
            group, [=, this](bool on) { calls.push_back(name + (on ? "+" : "-")); });
    }
    Tap({640, 360});
    Tap({840, 360});
    EXPECT_THAT(calls, ElementsAre("A-", "B+"));
    EXPECT_FALSE(group->Find("A/On")->IsActive());
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsRange) {
    const auto slider = Load<Slider>(R"(
        <Slider size="200 40" min="10" max="20" whole="true"><Node name="Handle" size="60 60"/></Slider>)");
    // The slider spans 540 to 740, so 603 lies at 0.315 of its length. That gives 13.15, which
    // becomes 13 in whole steps.
    Tap({603, 360});
    EXPECT_EQ(slider->Value(), 13);
    // The press at 385 is below the slider's own 40 units of height but within the 60 of its
    // handle, which stands at 600 for the value 13. The pointer ends far outside, and the value
    // stops at 20.
    Swipe({600, 385}, {1200, 100});
    EXPECT_EQ(slider->Value(), 20);
    EXPECT_THAT(slider->Find("Handle")->Position(), IsAt(740, 360));
}

TEST_F(Controls, AFieldCountsCharactersAndKeepsOutWhatItMust) {
    const auto name = Load<InputField>(R"(<Input size="300 50" limit="4"><Text name="Text"/></Input>)");
    const auto phone =
        Load<InputField>(R"(<Input at="0 100" size="300 50" digits="true"><Text name="Text"/></Input>)");
    name->Ended.Connect(name, [&](const std::string& text) { calls.push_back(text); });

    Tap({640, 360});
    // The line break is dropped and the limit counts code points, so a, क, its vowel sign and त
    // fill the field. Backspace removes त, and Left then passes the whole syllable कि, which puts
    // the dash right after a.
    stage.input().Type("a\nकिताब");
    stage.input().Press(Key::Backspace);
    stage.input().Press(Key::Left);
    stage.input().Type("-");
    // Moving to the other field is what ends the first one and reports its text.
    Tap({640, 460});
    stage.input().Type("+91 98x7");
    EXPECT_THAT(calls, ElementsAre("a-कि"));
    EXPECT_EQ(phone->GetText(), "91987");
}

TEST_F(Controls, AFieldWithALimitInBytesTakesNoCharacterThatWouldPassIt) {
    const auto account = Load<InputField>(R"(<Input size="300 50" limit="40"><Text name="Text"/></Input>)");
    account->SetByteLimit(8);
    Tap({640, 360});
    // The letter a takes one byte and कि six, which makes 7. The next letter needs three and would
    // pass 8, so typing stops there, though a one-byte b still fits. SetText below is cut by the
    // same rule.
    stage.input().Type("aकिताब");
    EXPECT_EQ(account->GetText(), "aकि");
    stage.input().Type("b");
    EXPECT_EQ(account->GetText(), "aकिb");
    account->SetText("कितने");
    EXPECT_EQ(account->GetText(), "कि");
}

TEST_F(Controls, AListScrollsByDragAndWheelAndADragClicksNothing) {
    const auto list = Load<ScrollView>(R"(
        <Scroll size="200 200">
          <Node name="Content" anchor="top" pivot="top" size="200 1000"><Button name="Row" size="200 1000"/></Node>
        </Scroll>)");
    list->Require<Button>("Row").Clicked.Connect(list, Note("row"));

    // The press and the release both fall on the row, yet the drag must not count as a click on
    // it.
    Swipe({640, 300}, {640, 400});
    EXPECT_NEAR(list->Offset(), 100, 0.01);
    // The list runs on by itself after the release, so the offset grows past the 100 units
    // dragged.
    Pass(3);
    EXPECT_GT(list->Offset(), 150);
    stage.input().Wheel({0, -100});
    // The furthest offset is the content's height less the view's: 1000 - 200 = 800.
    EXPECT_EQ(list->Offset(), 800);
    Tap({640, 500});
    EXPECT_THAT(calls, testing::IsEmpty());

    // Shrinking the content lowers the limit to 250 - 200 = 50, and the next frame pulls the
    // offset back to it.
    list->Content().SetHeight(250);
    Frame();
    EXPECT_EQ(list->Offset(), 50);
}

// Breaks a text at the given width and returns its lines as UTF-8. One letter may stand for
// several characters, so each is copied back by its start and length in the decoded text; markup
// that was consumed belongs to no letter and drops out.
std::vector<std::string> Lines(std::string_view text, float widest, bool markup = false) {
    const GlyphRun run(text, Font::Default(), markup);
    const std::u32string characters = DecodeUtf8(text);
    std::vector<std::string> lines;
    for (const GlyphRun::Line& line : run.Break(widest)) {
        std::u32string codes;
        for (size_t i = line.begin; i < line.end; ++i)
            codes += characters.substr(run.Letters()[i].from, run.Letters()[i].length);
        lines.push_back(EncodeUtf8(codes));
    }
    return lines;
}

TEST(Typesetting, LinesBreakAtBlanksAndNeverInsideASyllable) {
    EXPECT_THAT(Lines("one two three\n\nfour", 4), ElementsAre("one two", "three", "", "four"));
    // The width is too small for even one syllable, so each line still takes a whole one instead
    // of splitting it or ending up empty.
    EXPECT_THAT(Lines("कास्तूं", 0.1f), ElementsAre("का", "स्तूं"));
    EXPECT_THAT(Lines("a\xff", 9), ElementsAre("a\ufffd"));
}

TEST(Typesetting, ABreakInsideAWordFallsBetweenSyllables) {
    EXPECT_THAT(Lines("स्ट्रिंग", 0.01f), ElementsAre("स्ट्रिं", "ग"));
    EXPECT_THAT(Lines("डिस्प्ले", 0.01f), ElementsAre("डि", "स्प्ले"));
    // A consonant with a virama goes to the line of the consonant it joins, so the second line
    // begins with र् and the third with न्.
    EXPECT_THAT(Lines("अर्जेन्टीन", 0.01f), ElementsAre("अ", "र्जे", "न्टी", "न"));
    EXPECT_THAT(Lines("क्\u200Dषि", 0.01f), ElementsAre("क्\u200Dषि"));
    EXPECT_THAT(Lines("फाउण्डेशन", 0.01f), ElementsAre("फा", "उ", "ण्डे", "श", "न"));
}

TEST(Typesetting, MarkupCountsOnlyWhereItIsSwitchedOn) {
    const std::string text = "a<color=#ff0000>b</color><color=?>";
    EXPECT_THAT(Lines(text, 99), ElementsAre(text));
    // The complete tag pair vanishes and only colours its letter, while the malformed tag stays as
    // ordinary text.
    EXPECT_THAT(Lines(text, 99, true), ElementsAre("ab<color=?>"));
    EXPECT_EQ(GlyphRun(text, Font::Default(), true).Letters()[1].color, Color::Red);
}

TEST(Typesetting, EveryFontShowsEveryScript) {
    for (const char* path : {"Fonts/English", "Fonts/India1", "Fonts/Chinese"}) {
        for (char32_t code : std::u32string(U"A₹क心")) {
            // Index 0 is the glyph a font shows for a character it lacks.
            EXPECT_NE(Font::Find(path)->GlyphOf(code).index, 0u) << path << " lacks " << uint32_t(code);
        }
    }
}

}  // namespace
}  // namespace cardhall
