// The overlay on which the player picks a skill's target, and the panels of sub-skills.

#include "actions/select_skill.h"
#include "actions/skill_data.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "play/game_disp.h"
#include "support/dungeon_test.h"

namespace {

constexpr int kPowerStrike = SkillData::C_SKILL_STRATK;
// The range shows in the panel count: 24 cells are a diamond of range 3.
constexpr int kMagicSnipe = 10560; // aims 50006 within 3
constexpr int kElements = 10554, kAreaSpells = 10559, kTransform = 19083;

class Overlay : public DungeonTest {
protected:
    static Handle<Object> Root() { return GameMain::m_SkillTargetPanel; }
    // Panels are looked up by m_Pos, their offset from the player, and not by child order. Root()
    // must hold an overlay; a cell without a panel gives a null handle, as {0, 0} does.
    static Handle<Object> PanelAt(Pos offset)
    {
        for (int i = 0; i < Root()->ChildCount(); ++i)
            if (Root()->Child(i)->Get<SelectSkillPanel>()->m_Pos == offset)
                return Root()->Child(i);
        return nullptr;
    }
    // The range is passed in by the test, past whatever the skill itself asks for. The wait lets
    // the overlay's opening or closing take effect before Root() is read.
    void Open(const Ref<SkillData>& skill, int range)
    {
        SkillData::CreateTargetSelect({}, skill, range);
        Wait();
    }
    // Goes through ExecuteSkill instead, so the skill and the player's traits decide the range or
    // the sub-skill panel.
    void Use(int skillId)
    {
        SkillData::GetSkillFromMaster(skillId)->ExecuteSkill(SkillData::C_TMG_SKILL_EXECUTE, Player(), nullptr);
        Wait();
    }
    static int ButtonsIn(const Handle<Object>& panel) { return panel->Find("Content")->ChildCount(); }
};

TEST_F(Overlay, ItCoversADiamondAndMarksTheUnitsInIt)
{
    StartRun();
    AddDummy(Near(1, 1));
    // A diamond of range r without its centre has 2r(r + 1) cells: 4, 12 and 24.
    for (const auto& [range, panels] : {std::pair{1, 4}, {2, 12}, {3, 24}}) {
        Open(SkillData::GetSkillFromMaster(kPowerStrike), range);
        ASSERT_TRUE(Root());
        EXPECT_EQ(Root()->ChildCount(), panels) << range;
        EXPECT_FALSE(PanelAt({0, 0}));
        EXPECT_FALSE(GameMain::m_ControlPanel->IsActive());
        // The overlay must be gone before the next round, as opening the same skill again would
        // only close it.
        Root()->Get<SelectSkillBase>()->Close();
        Wait();
    }
    Open(SkillData::GetSkillFromMaster(kPowerStrike), 2);
    EXPECT_EQ(PanelAt({1, 1})->Get<Image>()->GetColor(), (Color{1, 0.5f, 0.5f, 0.9f}));
    EXPECT_NE(PanelAt({1, 0})->Get<Image>()->GetColor(), (Color{1, 0.5f, 0.5f, 0.9f}));
    EXPECT_EQ(PanelAt({1, -1})->LocalPosition(), (Vec2{50, 65}));
}

TEST_F(Overlay, TheSameSkillClosesItAndAnotherReplacesIt)
{
    StartRun();
    Open(SkillData::GetSkillFromMaster(kPowerStrike), 1);
    Open(SkillData::GetSkillFromMaster(kPowerStrike), 1);
    EXPECT_FALSE(Root());
    EXPECT_TRUE(GameMain::m_ControlPanel->IsActive());

    // Twelve panels and not 4 + 12 = 16 show that the second skill's overlay took the place of the
    // first.
    Open(SkillData::GetSkillFromMaster(kPowerStrike), 1);
    Open(SkillData::GetSkillFromMaster(SkillData::C_SKILL_SLASH), 2);
    ASSERT_TRUE(Root());
    EXPECT_EQ(Root()->ChildCount(), 12);
}

TEST_F(Overlay, ATapOnAUnitPaysAndStrikesAndATapElsewhereCancels)
{
    StartRun();
    const Ref<UnitData> target = AddDummy(Near(0, -2));
    const Ref<SkillData> strike = SkillData::GetSkillFromMaster(kPowerStrike);
    // A cost of 6 is refused at 5 stamina; paid later from 50, it leaves 44.
    strike->m_nStamina = 6;
    Player()->m_clsRealStatus->m_nNowStamina = 5;
    Open(strike, 2);
    Tap(PanelAt({0, -2}));
    EXPECT_TRUE(Logged("スタミナが足りないため発動しない"));
    ASSERT_TRUE(Root()) << "a refused payment keeps it open";

    Player()->m_clsRealStatus->m_nNowStamina = 50;
    Hold(PanelAt({0, -2}), 31);
    EXPECT_EQ(Hp(target), kSturdyHp) << "a long press is no tap";
    EXPECT_TRUE(Root());

    Tap(PanelAt({0, -2}));
    EXPECT_FALSE(Root());
    FinishTurn();
    EXPECT_LT(Hp(target), kSturdyHp);
    EXPECT_EQ(Player()->m_clsRealStatus->m_nNowStamina, 44);
    EXPECT_EQ(GameMain::m_AdvInf->m_lNowTurn, 1);

    // Nobody stands at (-1, 0): the tap closes the overlay, and stamina and turn stay at 44 and 1.
    Open(strike, 2);
    Tap(PanelAt({-1, 0}));
    EXPECT_FALSE(Root());
    FinishTurn();
    EXPECT_EQ(Player()->m_clsRealStatus->m_nNowStamina, 44) << "an empty cell costs nothing";
    EXPECT_EQ(GameMain::m_AdvInf->m_lNowTurn, 1);
}

TEST_F(Overlay, MagicSnipingReachesOneFurtherWithItsTrait)
{
    StartRun();
    Use(kMagicSnipe);
    ASSERT_TRUE(Root());
    EXPECT_EQ(Root()->ChildCount(), 24);
    // The second use closes the overlay, so that the third builds a new one with the trait
    // counted: 24 cells are range 3, 40 are range 4.
    Use(kMagicSnipe);
    EXPECT_FALSE(Root());
    GiveTrait(Player(), Status::C_TYP_MAHOU_SOGEKI);
    Use(kMagicSnipe);
    EXPECT_EQ(Root()->ChildCount(), 40);
}

TEST_F(Overlay, ASubSkillPanelTogglesAndReplacesAnother)
{
    StartRun();
    Use(kElements);
    ASSERT_TRUE(GameMain::m_DSkillAddButtons);
    EXPECT_EQ(GameMain::m_DSkillAddButtons->Name(), "SkillButtons_10554");
    EXPECT_EQ(ButtonsIn(GameMain::m_DSkillAddButtons), 5);
    Use(kElements);
    EXPECT_FALSE(GameMain::m_DSkillAddButtons);

    Use(kElements);
    Use(kAreaSpells);
    ASSERT_TRUE(GameMain::m_DSkillAddButtons);
    EXPECT_EQ(GameMain::m_DSkillAddButtons->Name(), "SkillButtons_10559");
    EXPECT_EQ(ButtonsIn(GameMain::m_DSkillAddButtons), 3);
    // m_DSkillAddButtons follows the newest panel, so the older one is looked for by name to show
    // that it is really gone.
    EXPECT_EQ(scene::Require("ControlMaskPanel")->Find("SkillButtons_10554"), nullptr);

    GiveTrait(Player(), Status::C_TYP_DRAGON_FORM);
    Use(kTransform);
    EXPECT_EQ(ButtonsIn(GameMain::m_DSkillAddButtons), 4 + 3);
}

} // namespace
