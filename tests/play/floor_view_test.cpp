/*
 * Plays short runs and checks what a floor shows and what changes when it is left. Maps, units and
 * traps are set up by the test, a turn or a descent follows, and the result is read from the
 * placed objects, the minimap colours and the run's data. Part of that state is static in
 * GameMain, GameDisp and UnitData and outlives a single floor or run, so several tests look for
 * what must carry over and one for what must not.
 */
#include "core/option_data.h"
#include "engine/scene/canvas.h"
#include "engine/ui/image.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "support/dungeon_test.h"

namespace {

// Gives tests the player's place on screen and the colour of a minimap cell, and a way down that
// skips the walk to the stairs.
class FloorView : public DungeonTest {
protected:
    static Vec2 PlayerOnScreen() { return GameMain::View()->m_PlayerObject->WorldRect().Centre(); }
    // The chips are stored row by row, so y comes first.
    static Color OnMiniMap(Pos pos) { return GameMain::View()->m_MiniMapChip[pos.pY][pos.pX]->GetColor(); }
    void GoDown()
    {
        // Calls the floor change directly. The frames that follow let the new floor be built
        // before a test reads it.
        TrapData::MoveFloor();
        Wait(2);
    }
};

// The player is fixed on screen and the floor slides underneath. A cell is 40 wide and 52 high and
// a move takes six frames, so a step down and to the right shifts the floor by a sixth of {-40,
// 52} per frame, for example {-20, 26} after three.
TEST_F(FloorView, ThePlayerStaysPutWhileTheFloorScrollsEvenly)
{
    StartRun();
    const Vec2 home = PlayerOnScreen();
    const Handle<Object> landmark = scene::Find("MapChip008008");
    // The run starts on cell 8, 8, so this chip begins exactly under the player.
    EXPECT_NEAR((landmark->WorldRect().Centre() - home).Length(), 0, 0.01);
    // The controls and the log must begin more than two cells below the player, or they would hide
    // the surroundings.
    for (const char* key : {"CUButton", "b1", "b5", "MessageLogBase"})
        EXPECT_LT(scene::Find(key)->WorldRect().Max().y, home.y - 2 * 52) << key;

    GameMain::m_PlayerData->MoveExecute(UnitData::C_DIR_DR);
    for (int frame = 1; frame <= 6; ++frame) {
        Wait();
        EXPECT_NEAR((PlayerOnScreen() - home).Length(), 0, 0.01) << frame;
        EXPECT_NEAR((landmark->WorldRect().Centre() - home - Vec2{-40, 52} * (frame / 6.f)).Length(), 0, 0.01);
    }
}

TEST_F(FloorView, ADarkFloorHidesWhatIsBeyondSight)
{
    StartRun();
    const Ref<UnitData> near = AddDummy(Near(2, 0)), far = AddDummy(Near(0, 5));
    const auto visible = [](const Ref<UnitData>& unit) {
        // Asks the clipping at the centre of the unit's chip, since a unit in the dark still
        // exists and is merely cut off by the mask.
        return Clip::Admits(*unit->Chip(), unit->Chip()->WorldRect().Centre());
    };
    GameMain::m_PlayerData->SetEye(1, PlayerData::C_EYE_DIV_SET);
    // A sight of 1 is raised to 3, and the mask follows from that: 3 cells either way and the
    // player's own make 7, so 7 * 40 = 280 by 7 * 52 = 364.
    ASSERT_EQ(GameMain::m_PlayerData->GetEye(), 3);
    PassTurns();
    EXPECT_EQ(GameMain::m_GameObjectMask->Size(), (Vec2{280, 364}));
    EXPECT_TRUE(Shown("DispMask"));
    EXPECT_TRUE(visible(near));
    EXPECT_FALSE(visible(far));
    // The colour of plain floor: an enemy out of range must not give itself away on the minimap.
    EXPECT_EQ(OnMiniMap(far->m_clsPos), (Color{0, 0, 1, 0.7f}));
    Step(kDown); // four cells away: one more than sight, which the minimap still shows
    EXPECT_EQ(OnMiniMap(far->m_clsPos), (Color{1, 0, 0, 0.7f}));

    GameMain::m_PlayerData->SetEye(PlayerData::kUnlimitedSight, PlayerData::C_EYE_DIV_SET);
    Wait();
    EXPECT_FALSE(Shown("DispMask"));
    EXPECT_TRUE(visible(far));
}

// Each letter marks a cell with something different on it, and the colours tell what is known. A
// hidden trap has to look like plain floor, and stairs the player has not seen yet stay blank.
TEST_F(FloorView, TheMiniMapShowsWhatThePlayerKnows)
{
    StartRun({"###########", //
              "#@.i.,,,.>#", //
              "#ths.###.x#", //
              "###########"});
    AddItem(At('i'), 0);
    AddTrap(At('h'), TrapData::C_TRAP_BOMB);
    AddTrap(At('s'), TrapData::C_TRAP_BOMB)->m_DispFlg = true;
    AddAlly(At('t'));
    Step(kRight);
    EXPECT_EQ(OnMiniMap(Player()->m_clsPos), (Color{1, 1, 0, 0.7f}));
    EXPECT_EQ(OnMiniMap(At('@')), GameDisp::m_MapCheckyColor);
    EXPECT_EQ(OnMiniMap(At('i')), (Color{0, 1, 1, 0.7f}));
    EXPECT_EQ(OnMiniMap(At('t')), (Color{0, 1, 1, 0.7f}));
    EXPECT_EQ(OnMiniMap(At('h')), (Color{0, 0, 1, 0.7f}));
    EXPECT_EQ(OnMiniMap(At('s')), GameDisp::m_MapTrapColor);
    EXPECT_EQ(OnMiniMap(At('>')), kClear);

    GiveTrait(Player(), Status::C_TYP_ARIADNE);
    // Asks for the colour directly, so the trait counts without another turn. It uncovers the
    // stairs only: the cell x right below them remains blank.
    EXPECT_EQ(GameDisp::GetMiniMapColor(At('>')), (Color{1, 1, 1, 0.7f}));
    EXPECT_EQ(GameDisp::GetMiniMapColor(At('x')), kClear);
}

TEST_F(FloorView, TheMiniMapKeepsItsOptionsOnLaterFloors)
{
    EnterDungeon(kPlainDungeon);
    // Changed while the first floor is on display, so the new floor has to read the options again
    // when it builds its map panel.
    GameMain::m_OptionData->m_UI_Map->m_Width = 1.5f;
    GameMain::m_OptionData->m_UI_Map->m_DispFlag = false;
    GoDown();
    EXPECT_EQ(GameMain::m_MapPanel->Scale().x, 1.5f);
    EXPECT_FALSE(Shown("MiniMapPanel"));
}

// The small map has two free cells besides the player's, so the first two of three allies find a
// place, in the order of the list. The third is dropped and not kept waiting for a later floor.
TEST_F(FloorView, AlliesWithoutRoomStayBehind)
{
    StartRun();
    List<Ref<FriendData>> allies;
    for (int x = 1; x <= 3; ++x)
        allies.Add(AddAlly(Near(x, 0)));
    StartRun({"#####", "#.@.#", "#####"});
    // CreateDungeonPrefab is about to build the floor again, so its old objects are removed and
    // the player's cell is vacated first.
    for (const Handle<Object>& old : {GameMain::m_GameDispObject, GameMain::m_GameObjectMask})
        Destroy(old);
    Map()->Cell(At('@')).m_UnitData = nullptr;
    GameMain::m_AdvInf->m_FriendArray = allies;
    GameMain::CreateDungeonPrefab();
    Wait();
    EXPECT_EQ(Map()->m_FriendArray, (List<Ref<FriendData>>{allies[0], allies[1]}));
    EXPECT_EQ(allies[1]->m_FriendUnit->m_clsPos, Near(1, 0));
    EXPECT_TRUE(GameMain::m_AdvInf->m_FriendArray.Empty());
}

// An enemy gets its own level, the floor's band, the 7 of the option and 300 for two completed
// loops, hence 307. The floor label counts the loops as well: floor 2 after two loops of 50 reads
// 102.
TEST_F(FloorView, EnemiesGrowWithTheOptionAndWithEachLoop)
{
    EnterDungeon(DungeonData::kLoopingDungeon);
    GameMain::m_OptionData->m_EnemyLevel = 7;
    GameMain::m_AdvInf->m_DungeonLoopCnt = 2;
    GoDown();
    const Ref<UnitData> enemy = Map()->EnemyUnits()[0];
    const int born = GameMain::m_EnemyMaster_dic[enemy->m_nUnitId]->m_EnemeyUnit->m_clsBaseStatus->m_nLevel;
    const int band = GameMain::m_AdvInf->m_NowDungeonData->GetFloorInf(2)->m_LevelUp;
    EXPECT_GE(enemy->m_clsBaseStatus->m_nLevel, born + band + 307);
    EXPECT_EQ(TextOf("FloorValue"), "102 / 150");
}

TEST_F(FloorView, HellNamesItsFloorsAndHasAGate)
{
    EnterDungeon(10017);
    EXPECT_EQ(TextOf("FloorValue"), "暗い森");
    GoDown();
    EXPECT_EQ(TextOf("FloorValue"), "地獄の門");
    EXPECT_TRUE(Shown("HellGate(Clone)"));
}

// The first descent takes card 2 from the front of the deck and makes the hand five. The second
// finds the hand full, so card 3 is not drawn.
TEST_F(FloorView, EachFloorDrawsACardUnlessTheHandIsFull)
{
    EnterDungeon(kPlainDungeon);
    PlayerData& save = *GameMain::m_PlayerData;
    save.m_HandArray = {1, 1, 1, 1};
    save.m_NowDeckArray = {2, 3};
    GoDown();
    GoDown();
    EXPECT_EQ(save.m_HandArray, (List<int>{1, 1, 1, 1, 2}));
}

TEST_F(FloorView, TheFirstTutorialPageKeepsThePadLocked)
{
    EnterDungeon(0);
    EXPECT_TRUE(Shown("tuto1"));
    EXPECT_TRUE(GameButton::m_KeyStopFlg);
}

// Breaks off a run with a throw in the air, a motion in reserve and automatic walking switched on,
// then starts another. If any of these survived, the new player could move or use up turns without
// input.
TEST_F(FloorView, NothingOfAnInterruptedRunReachesTheNext)
{
    StartRun();
    Player()->ItemThrow(ItemData::Create(0, false));
    Player()->m_MotionReserve = UnitData::C_MTN_ATTACK;
    GameDisp::m_AutoMoveFlg = true;
    TrapData::ReturnBase(0);
    Wait(2);
    Tap("ResultButton/End");

    GameMain::m_AdvInf = MakeRef<AdventureData>(kPlainDungeon);
    GameMain::m_gameMode = GameMain::C_MODE_DUNGEON;
    // Long enough for a leftover walk or throw to show itself before the state is read.
    Wait(20);
    EXPECT_FALSE(GameDisp::m_FlyingObject);
    EXPECT_FALSE(GameDisp::m_AutoMoveFlg);
    EXPECT_EQ(Player()->m_clsPos, Map()->m_InitPos);
    EXPECT_EQ(GameMain::m_AdvInf->m_lNowTurn, 0);
    EXPECT_EQ(UnitData::m_MoveFrame, 6);
}

} // namespace
