/*
 * Checks the display laid over a run: skill buttons, effect icons, numbers and banners, the ally
 * list, the hand of cards and scrolling lists. Tests mostly change the game's data directly and
 * wait a few frames, as the panels are expected to notice changes by themselves. Timing is
 * therefore part of what is tested, and the frame counts in the waits belong to the lengths of the
 * animations. Layout is compared by rectangles in world coordinates, which works across different
 * parents.
 */
#include "actions/skill_data.h"
#include "engine/resources/template.h"
#include "engine/scene/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "play/hud/damage_object.h"
#include "play/hud/vertical_drag.h"
#include "support/dungeon_test.h"
#include "units/buff_data.h"

namespace {

class Hud : public DungeonTest {
protected:
    static Sprite SpriteOf(const Target& target) { return target.Resolve()->Get<Image>()->GetSprite(); }
};

// Five active skills fit one column of 50. The passive one gets no button and must not count, so
// the sixth active skill is what opens a second column and makes the width 100.
TEST_F(Hud, TheSkillPanelHasAColumnForEveryFiveActiveSkills)
{
    constexpr int kPassive = 0;
    StartRun();
    List<int> skills{kPassive, 10000, 10002, 10003, 10005, 10006};
    const Handle<Object> panel = GameMain::m_DSkillPanel;
    panel->SetActive(true);
    GameMain::CreateSkillPanel(panel, skills);
    EXPECT_EQ(panel->Size().x, 50);
    skills.Add(10008);
    GameMain::CreateSkillPanel(panel, skills);
    Wait();
    EXPECT_EQ(panel->Size().x, 100);
    // The panel is filled twice. Six children show that the second call replaced the first five
    // buttons instead of adding to them.
    EXPECT_EQ(panel->Find("Content")->ChildCount(), 6);
    EXPECT_EQ(scene::Find("DungeonSkillButton_10008")->Get<GameButton>()->m_KeyNo, 6);
    EXPECT_LE(scene::Find("DungeonSkillButton_10008")->WorldRect().Max().x, 200);
}

TEST_F(Hud, TheEffectIconCyclesAndGoesWithTheLastEffect)
{
    StartRun();
    Player()->SetBuff(nullptr, "一", BuffData::C_DIV_BARRIER, MakeRef<Status>(), 5, BuffData::C_IMG_UP);
    Player()->SetBuff(nullptr, "二", BuffData::C_DIV_AVOID, MakeRef<Status>(), 5, BuffData::C_IMG_DOWN);
    // Samples every 40 frames, the pace at which the icon changes, and expects the first effect
    // again after the second.
    for (const int icon : {BuffData::C_IMG_UP, BuffData::C_IMG_DOWN, BuffData::C_IMG_UP}) {
        Wait(40);
        EXPECT_EQ(SpriteOf("BuffPanel"), SkillData::m_arrIcon[icon]);
    }
    Player()->m_clsRealStatus->m_arrBuffer.Clear();
    Wait();
    EXPECT_FALSE(Shown("BuffPanel"));
}

TEST_F(Hud, NumbersEffectsAndBannersPlayOnceAndRemoveThemselves)
{
    StartRun();
    DamageObject::Create(DamageObject::C_DAMAGE, "Number", Player()->m_clsPos, 42, 6, false, true);
    GameDisp::SetEffect(Near(1, 0), 1, 6, -2, 9);
    Instantiate("Prefab/LevelUpPanele", Player()->Chip(), "LevelUp");
    // The banner hangs on the player's chip, so the effect is still the last child of the base
    // although the banner was made later. The handle is kept to see the effect disappear.
    const Handle<Object> effect = GameMain::m_GameObjectBase->Children().Last();
    const float height = scene::Find("Number")->LocalPosition().y;

    Wait(3);
    EXPECT_EQ(TextOf("Number/DamageBefore"), "42");
    EXPECT_EQ(scene::Find("Number/DamageBefore")->Get<Text>()->GetColor(), (Color{1, 1, 0, 1}));
    // The number rises more slowly with each frame: 5, then 3, then 1.
    EXPECT_FLOAT_EQ(scene::Find("Number")->LocalPosition().y, height + 5 + 3 + 1);
    EXPECT_EQ(SpriteOf(effect), Sprite::LoadSheet("image/Effect/Effect_01")[5]);
    EXPECT_NEAR((effect->WorldPosition() - scene::Find("MapChip009008")->WorldRect().Centre()).Length(), 0, 0.01);
    Wait(4);
    // Seven frames after the start the number and the effect are gone, and the handle of a
    // destroyed object tests false. The banner lasts up to four frames longer.
    EXPECT_FALSE(effect || Shown("Number"));
    EXPECT_EQ(scene::Find("LevelMask")->Size().x, 140);
    Wait(4);
    EXPECT_FALSE(Shown("LevelUp"));
}

// Only a banner close to another one gives way. The one four cells off keeps the usual height,
// which serves as the measure for the last check.
TEST_F(Hud, BannersOverNeighboursStackInsteadOfCoveringEachOther)
{
    StartRun();
    const Ref<UnitData> pet = AddAlly(Near(1, 0))->m_FriendUnit;
    const Ref<UnitData> far = AddAlly(Near(4, 0))->m_FriendUnit;
    const Handle<Object> player = Instantiate("Prefab/LevelUpPanele", Player()->Chip(), "PlayerBanner");
    const Handle<Object> beside = Instantiate("Prefab/LevelDownPanel", pet->Chip(), "PetBanner");
    const Handle<Object> apart = Instantiate("Prefab/LevelUpPanele", far->Chip(), "FarBanner");
    const float height = apart->LocalPosition().y;
    Wait();
    const Rect below = player->WorldRect(), above = beside->WorldRect();
    // Accepts either of the two as the upper one, as long as they do not overlap in height.
    EXPECT_TRUE(below.Max().y <= above.y || above.Max().y <= below.y);
    EXPECT_FLOAT_EQ(apart->LocalPosition().y, height);

    // Outlasts the first banners, so the height they took must be free again for a new one.
    Wait(12);
    const Handle<Object> later = Instantiate("Prefab/LevelUpPanele", pet->Chip(), "LaterBanner");
    Wait();
    EXPECT_FLOAT_EQ(later->LocalPosition().y, height);
}

TEST_F(Hud, TheAllyListStartsClearOfTheOtherPanels)
{
    StartRun();
    AddAlly(Near(1, 0));
    GameMain::m_FriendPanel->SetActive(true);
    GameMain::m_DSkillPanel->SetActive(true);
    // Six skills give the panel its second column, which leaves the ally list less room.
    GameMain::CreateSkillPanel(GameMain::m_DSkillPanel, {10000, 10002, 10003, 10005, 10006, 10008});
    Wait(2);
    const Rect list = GameMain::m_FriendPanel->WorldRect();
    const Rect grip = GameMain::m_FriendPanel->Find("Panel")->WorldRect();
    // Two rectangles are apart if they are separated along at least one axis. Touching edges are
    // allowed.
    const auto apart = [](const Rect& a, const Rect& b) {
        return a.Max().x <= b.x || b.Max().x <= a.x || a.Max().y <= b.y || b.Max().y <= a.y;
    };
    // The map of the widest floor reaches a third of the way across.
    const Rect map = GameMain::m_MapPanel->WorldRect();
    // Built downwards from the map's upper left corner, because y grows upwards and the map of the
    // current floor may be smaller.
    const Rect widestMap{map.x, map.Max().y - 4 * 40, 3 * 40, 4 * 40};
    const Rect screen = scene::Require("ControlMaskPanel")->WorldRect();
    for (const Rect& part : {list, grip}) {
        for (const Rect& other :
             {widestMap, GameMain::m_DSkillPanel->WorldRect(), GameMain::m_DungeonMenuButton->WorldRect(),
              scene::Find("FloorDataPanel")->WorldRect()})
            EXPECT_TRUE(apart(part, other));
        EXPECT_GE(part.x, screen.x);
        EXPECT_LE(part.Max().x, screen.Max().x);
    }
}

TEST_F(Hud, TheAllyListFollowsTheFloor)
{
    StartRun();
    const Ref<UnitData> first = AddAlly(Near(1, 0))->m_FriendUnit, second = AddAlly(Near(2, 0))->m_FriendUnit;
    second->m_strName = "ポチ";
    second->m_clsRealStatus->m_nNowHp = 3;
    GameMain::m_FriendPanel->SetActive(true);
    Wait(2);
    // The first ally dies, so the remaining row must take over the second one's name, HP and tap
    // target rather than keep those of the row that was there.
    first->DeathProc();
    Wait(2);
    const Handle<Object> cells = GameMain::m_FriendPanel->Find("CellPanel");
    ASSERT_EQ(cells->ChildCount(), 1);
    EXPECT_EQ(TextOf(cells->Find("Name")), "ポチ");
    EXPECT_EQ(TextOf(cells->Find("NowHp_Back")), "3");
    EXPECT_EQ(second->Chip()->Find("UnitHPBar(Clone)")->Get<Slider>()->Value(), 3);
    Tap(cells->Child(0));
    EXPECT_TRUE(Shown("PetDetailMessage"));
}

// A blow can take HP below 0, and the rules look at how far; the screen only ever shows 0.
TEST_F(Hud, HpBelowZeroIsShownAsZero)
{
    StartRun();
    const Ref<UnitData> ally = AddAlly(Near(1, 0))->m_FriendUnit;
    ally->m_clsRealStatus->m_nNowHp = -5;
    GameMain::m_FriendPanel->SetActive(true);
    Wait(2);
    const Handle<Object> cell = GameMain::m_FriendPanel->Find("CellPanel")->Child(0);
    // Two texts of "0" joined together, not a number with two digits.
    EXPECT_EQ(TextOf(cell->Find("NowHp")) + TextOf(cell->Find("NowHp_Back")), "00");
    Tap(cell);
    EXPECT_EQ(TextOf("PetDetailMessage/PetInf/PetHPLabel/Value"), "0 / 5");
    Tap("PetDetailMessage/PetInf/NoButton");

    // Set directly instead of by a blow. The game still has to notice the death, and the header is
    // checked on the death message and again on the result panel.
    Player()->m_clsRealStatus->m_nNowHp = -35;
    Until("DeathMessage");
    const auto header = [] { return TextOf("NowHp") + "," + TextOf("NowHp_back"); };
    EXPECT_EQ(header(), "0,0");
    EXPECT_EQ(scene::Require("HPBar")->Get<Slider>()->Value(), 0);
    Tap("DeathMessage/Frame/Return");
    Until("ResultPanel");
    Wait(2);
    EXPECT_EQ(header(), "0,0");
    // The rules still see the negative values: zero is put on at display time and never written
    // back.
    EXPECT_EQ(Hp(Player()), -35);
    EXPECT_EQ(Hp(ally), -5);
}

TEST_F(Hud, TheHandStripFollowsTheHand)
{
    StartRun();
    GameMain::m_PlayerData->m_HandArray = {1, 2, 200, 416, 3};
    GameMain::m_PlayerData->m_NowDeckArray = {4, 5};
    GameMain::m_CardPanel->SetActive(true);
    Wait(15);
    const Handle<Object> strip = scene::Find("HandCardPanel");
    // Kept to recognise card 200 after it has moved from the third place to the first, without
    // naming its picture.
    const Sprite attackCard = SpriteOf(strip->Child(2)->Find("Image"));
    EXPECT_EQ(strip->Child(4)->Find("Image")->LocalPosition().y, 0);
    GameMain::m_PlayerData->m_HandArray = {200, 3};
    Wait();
    EXPECT_EQ(strip->ChildCount(), 2);
    EXPECT_EQ(SpriteOf(strip->Child(0)->Find("Image")), attackCard);
    EXPECT_EQ(TextOf("DeckNum"), "残；2");
}

// The view is 100 high and the list 300, so the list can travel 200, from y = 50 at the top to y =
// 250 at the end. The bar's value is the share of that travel, and each side has to move the
// other.
TEST_F(Hud, ADraggedListAndItsBarKeepInStep)
{
    StartRun();
    const auto make = [](const char* name, Handle<Object> parent, Vec2 size, Vec2 pivot) {
        const Handle<Object> object = Object::Create(name);
        object->SetParent(parent);
        object->SetPlacement({.pivot = pivot, .offset = {}, .extraSize = size});
        return object;
    };
    const Handle<Object> view = make("View", GameMain::m_ControlCanvas, {100, 100}, {0.5f, 0.5f});
    const Handle<Object> list = make("List", view, {100, 300}, {0.5f, 1});
    list->Add<BoxCollider>();
    const Handle<MouseVerticalDrag> drag = list->Add<MouseVerticalDrag>();
    const Handle<Scrollbar> bar = Instantiate("Prefab/UI/MainScrollbar")->Get<Scrollbar>();
    drag->parentRect = view;
    drag->myRect = list;
    drag->scroll = bar;
    // Carries the bar's changes back to the list, while dragging the list sets the bar.
    bar->changed.Add([drag] { drag->MoveScroll(); });
    Wait();

    PressAt({0, 0});
    MoveTo({30, 50});
    // The sideways 30 is ignored. The upward 50 leads from 50 to 100, and 50 of 200 is the bar's
    // 0.25.
    EXPECT_EQ(list->LocalPosition(), (Vec2{0, 100}));
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
    MoveTo({0, 260});
    Release();
    // The pointer's 260 would lead to 310, so the list stops at its end.
    EXPECT_EQ(list->LocalPosition().y, 250);
    bar->SetValue(0.5f);
    EXPECT_EQ(list->LocalPosition().y, 150);

    list->SetSize({100, 80});
    Wait();
    // A list shorter than its view has nothing to scroll: it returns to the top and the bar's
    // handle fills the whole bar.
    EXPECT_EQ(list->LocalPosition().y, 50);
    EXPECT_EQ(bar->Size(), 1);
}

} // namespace
