/*
 * Drives the interface through the test host: tests build objects from XML snippets, send pointer,
 * wheel and text events, let frames pass with Wait and then read widgets or pixels. The order of
 * sending, waiting and checking therefore matters. The tests of line breaks, list alignment and
 * colour tags call ShapeText and BreakLines directly and send no events.
 */
#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

using Ui = EngineTest;
using Kind = InputEvent::Kind;

TEST_F(Ui, AClickWithinOneFrameIsHeldForAFrame)
{
    // Both events arrive before the first frame. The release has to be put off to the second, or a
    // quick click would not be seen as held at all.
    host.Send({Kind::PointerDown});
    host.Send({Kind::PointerUp});
    Wait();
    EXPECT_TRUE(input::Held() && input::Pressed());
    Wait();
    EXPECT_TRUE(!input::Held() && input::Released());
}

TEST_F(Ui, ADisabledButtonStillBlocks)
{
    int clicks = 0;
    Make(R"(<Button size="100"/>)")->Get<Button>()->click.Add([&] { ++clicks; });
    Make(R"(<Button size="50" interactable="false"/>)");
    // The disabled button is half as large and was made later, so it covers (0, 0) but ends at 25.
    // The press there is swallowed, and only the one at (40, 0) counts.
    for (const Vec2 point : {Vec2{0, 0}, Vec2{40, 0}}) {
        PressAt(point);
        Release();
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, AListLaysOutShownEntriesAndScrollsWithoutClicking)
{
    const auto list = Make(R"(<ScrollList size="200 108" spacing="0">
        <Object size="40" active="false"/>
        <Repeat count="20"><Button name="entry{i}" size="40"/></Repeat></ScrollList>)");
    List<int> clicked;
    for (int i = 0; i < 20; ++i)
        list->Find(fmt::format("entry{}", i))->Get<Button>()->click.Add([&, i] { clicked.Add(i); });
    Wait();
    const auto view = list->Get<ScrollView>();
    // Twenty entries of 40; the inactive object would make it 840 if it took up room.
    EXPECT_EQ(view->content->Size().y, 800);
    EXPECT_EQ(view->bar->Value(), 1);

    Tap("entry17");
    EXPECT_EQ(clicked, List<int>{17});

    view->bar->SetValue(0);
    Wait();
    EXPECT_NEAR(scene::Find("entry19")->WorldRect().y, -50, 0.01);
    Drag("entry19", {0, 60});
    Wait(30);
    EXPECT_NEAR(scene::Find("entry19")->WorldRect().y, -50, 0.01) << "it springs back";

    host.Send({Kind::PointerMove, {400, 640}});
    host.Send({Kind::Wheel, {0, 100}});
    Wait();
    EXPECT_EQ(view->VerticalPosition(), 1);
}

TEST_F(Ui, ChangeHandlersFireOnlyOnARealChange)
{
    int changes = 0;
    const auto choice = Make(R"(<Choice name="choice" options="a;b;c"/>)")->Get<Dropdown>();
    choice->changed.Add([&] { ++changes; });
    for (int i = 0; i < 2; ++i) {
        Tap("choice");
        Tap("Choice_2");
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(TextOf("choice/Label"), "c");
    EXPECT_FALSE(Shown("DropdownList"));
}

TEST_F(Ui, AnInputFieldShowsWhatIsBeingComposed)
{
    const auto field = Make(R"(<TextField name="field" limit="3"/>)")->Get<InputField>();
    Tap("field");
    host.Send({Kind::Composition, {}, "ともし"});
    Wait();
    EXPECT_EQ(field->GetText(), "");
    EXPECT_NE(field->label->GetText().find("ともし"), std::string::npos);
    // Of the five characters the limit admits 灯火の, and Backspace then removes one whole character,
    // not one byte.
    host.Send({Kind::Text, {}, "灯火の迷宮"});
    host.Send({Kind::Backspace});
    Wait();
    EXPECT_EQ(field->GetText(), "灯火");
}

TEST_F(Ui, LinesBreakTheJapaneseWay)
{
    struct Case {
        const char* text;
        float width;
        List<int> lengths;
    };
    // The width counts full-width characters, so 3.1 holds three. In the second case a full stop
    // may not begin a line, so う moves down with it. Fourteen characters at 6.1 would break as 6,
    // 6, 2; the last line takes one from the line above, which gives 6, 5, 3.
    for (const Case& c : {Case{"あいうえ", 3.1f, {3, 1}},
                          {"あいう。え", 3.1f, {2, 3}},
                          {"あい「う」", 3.1f, {2, 3}},
                          {"あい1000", 3.1f, {2, 4}},
                          {"あ\n\nい", 3.1f, {1, 0, 1}},
                          {"abcdef ghi", 3.1f, {6, 3}},
                          // no paragraph ends on a line of one or two characters that the line above can lengthen
                          {"あいうえおかき", 6.1f, {4, 3}},
                          {"あいうえおか。", 6.1f, {4, 3}},
                          {"あいうえおか。\nき", 6.1f, {4, 3, 1}},
                          {"あいうえおかきくけこさしすせ", 6.1f, {6, 5, 3}}}) {
        List<int> lengths;
        for (const TextLine& line : BreakLines(ShapeText(c.text, true), c.width))
            lengths.Add(line.end - line.first);
        EXPECT_EQ(lengths, c.lengths) << c.text;
    }
}

TEST_F(Ui, AListIsAlignedAsOneBlock)
{
    const auto lines = BreakLines(ShapeText("以下の通り\n・あ\n・いいいいう\n\n・え", true), 5.1f);
    List<float> widths, aligned;
    for (const TextLine& line : lines) {
        widths.Add(std::round(line.width));
        aligned.Add(std::round(line.alignedWidth));
    }
    EXPECT_EQ(widths, (List<float>{5, 2, 5, 1, 0, 2}));
    EXPECT_EQ(aligned, (List<float>{5, 5, 5, 5, 0, 2})) << "a wrapped item belongs to its list; a blank line ends it";
}

TEST_F(Ui, ColourTagsNestAndSpanLines)
{
    const auto glyphs = ShapeText("<color=#f00>a<color=#00FFFF>b\nc</color>d</color><e", true);
    // The tags leave no glyphs, the line break counts as one, and the unfinished tag at the end
    // stays as two characters of text.
    ASSERT_EQ(glyphs.size(), 7u);
    EXPECT_EQ(glyphs[3].color, (Color{0, 1, 1}));
    EXPECT_EQ(glyphs[4].color, (Color{1, 0, 0}));
    EXPECT_FALSE(glyphs[5].color);
}

TEST_F(Ui, TextShrinksToFit)
{
    const auto text = Make(R"(<Text size="50 20" fontSize="20">あいうえお</Text>)")->Get<Text>();
    EXPECT_NEAR(text->DrawnSize().x, 50, 0.1);
}

TEST_F(Ui, PartialRedrawsLeaveNothingBehind)
{
    host.watching = true;
    const auto clip = Make(R"(<Clip size="100"><Image name="box" size="200 20" color="#f00"/>
        <Image name="far" pos="900 0" size="20"/></Clip>)");
    const auto box = clip->Find("box");
    Wait();
    EXPECT_EQ(Application::Picture().size(), 1u);
    // One unit is two pixels here and (400, 640) is the centre, so a clip 100 wide ends just
    // before pixel 500.
    EXPECT_EQ(host.PixelAt(499, 640), 0xff0000u);
    EXPECT_EQ(host.PixelAt(500, 640), 0u);

    box->MoveBy({0, 30});
    box->Get<Image>()->SetColor({-1, 7, 0, 1});
    Wait();
    EXPECT_EQ(host.PixelAt(400, 640), 0u);
    // Thirty units up are 60 pixels, and y counts downwards on the screen, hence 580. The colour
    // parts -1 and 7 are clamped to 0 and 1.
    EXPECT_EQ(host.PixelAt(400, 580), 0x00ff00u);
}

TEST_F(Ui, ColourIsEachImagesOwnATintMultipliesItAndTheLastSiblingIsOnTop)
{
    host.watching = true;
    const auto box = Make(R"(<Image size="100" color="#f00"><Image name="inner" size="20"/></Image>)");
    Make(R"(<Image pos="40 0" size="20" color="#00f"/>)");
    Wait();
    EXPECT_EQ(host.PixelAt(400, 640), 0xffffffu) << "the inner image is not tinted by its parent";
    EXPECT_EQ(host.PixelAt(480, 640), 0x0000ffu);

    box->Find("inner")->Get<Image>()->SetTint({0, 1, 1, 1});
    // An index past the end means last, so the red box now covers its blue sibling.
    box->SetSiblingIndex(99);
    Wait();
    EXPECT_EQ(host.PixelAt(400, 640), 0x00ffffu);
    EXPECT_EQ(host.PixelAt(480, 640), 0xff0000u);
}
