/*
 * Checks what a change of floor keeps, drops and writes to the checkpoint. The tests leave a floor
 * by stairs, pit, continue trap or a direct call, then look at the run, the map and what SaveClass
 * loads back. Answer and GoDown finish the turn after triggering the change; tests that call
 * MoveFloor themselves look at the state before a turn can tidy it.
 */
#include "core/clear_data.h"
#include "core/save_class.h"
#include "play/game_button.h"
#include "play/game_disp.h"
#include "support/dungeon_test.h"
#include "units/buff_data.h"

namespace {

constexpr int kHerb = 0;
constexpr int kUpgradeBox = 808;
constexpr int kDagger = 1202;

class FloorChange : public DungeonTest {
protected:
    static AdventureData& Run() { return *GameMain::m_AdvInf; }

    void Answer(const std::string& button)
    {
        Tap(button);
        FinishTurn();
    }

    void GoDown()
    {
        TrapData::MoveFloor();
        FinishTurn();
    }
};

TEST_F(FloorChange, TheStairsLeadToAFloorThatAResumedRunBuildsAgain)
{
    StartRun({"####", "#@>#", "####"});
    Step(kRight);
    Answer("StairsMessage/Yes");
    EXPECT_EQ(Run().m_nNowFloor, 2);
    EXPECT_EQ(Player()->m_clsPos, Map()->m_InitPos);
    EXPECT_FALSE(Shown("GameDispPanel_0001") || GameButton::m_KeyStopFlg);

    // Restart must bring back the same floor, so its landmarks are noted first.
    const List<Pos> landmarks = Landmarks();
    Restart();
    EXPECT_EQ(Run().m_nNowFloor, 2);
    EXPECT_EQ(Landmarks(), landmarks);
}

TEST_F(FloorChange, OnlyFollowersComeAlongAndNoEffectDoes)
{
    StartRun();
    const Ref<FriendData> follower = AddAlly(Near(1, 0));
    // With this flag at 0 the ally stays behind.
    AddAlly(Near(2, 0))->m_next_floor_flg = 0;
    for (const Ref<UnitData>& unit : {Player(), follower->m_FriendUnit})
        unit->SetBuff(nullptr, "毒", BuffData::C_DIV_POISON, nullptr, 10, 0);
    GoDown();

    EXPECT_EQ(Map()->m_FriendArray, List<Ref<FriendData>>{follower});
    EXPECT_FALSE(Player()->CheckBuff(BuffData::C_DIV_POISON));
    EXPECT_FALSE(follower->m_FriendUnit->CheckBuff(BuffData::C_DIV_POISON));
}

TEST_F(FloorChange, NothingInFlightOrReservedReachesTheNextFloorOrItsCheckpoint)
{
    StartRun();
    const Ref<UnitData> ally = AddAlly(Near(0, 1))->m_FriendUnit;
    Player()->ItemThrow(ItemData::Create(kHerb, false));
    for (const Ref<UnitData>& unit : {Player(), ally})
        unit->MotionSet(UnitData::C_MTN_MOVE, nullptr, Near(3, 3), UnitData::kNoSkill, 3, true);
    // Called without finishing the turn, while the herb still flies and both moves are reserved.
    // What the change itself fails to clear would show up in the checkpoint read below.
    TrapData::MoveFloor();

    EXPECT_FALSE(GameDisp::m_FlyingObject);
    const Ref<AdventureData> saved = SaveClass::TempLoad();
    EXPECT_EQ(saved->m_TempPlayer->m_PlayerUnit->m_MotionReserve, UnitData::C_MTN_NON);
    EXPECT_EQ(saved->m_FriendArray[0]->m_FriendUnit->m_MotionReserve, UnitData::C_MTN_NON);
    FinishTurn();
    EXPECT_EQ(Player()->m_clsPos, Map()->m_InitPos);
    PassTurns();
}

TEST_F(FloorChange, NothingInFlightOrReservedOutlivesTheRun)
{
    StartRun();
    Player()->ItemThrow(ItemData::Create(kHerb, false));
    Player()->MotionSet(UnitData::C_MTN_MOVE, nullptr, Near(3, 3), UnitData::kNoSkill, 3, true);
    TrapData::ReturnBase(ClearData::C_END_RETURN);

    EXPECT_FALSE(GameDisp::m_FlyingObject);
    EXPECT_EQ(Player()->m_MotionReserve, UnitData::C_MTN_NON);
}

TEST_F(FloorChange, ABoxUpgradesToTenAndPassingItemsVanishAfterTheCheckpoint)
{
    StartRun();
    const Ref<ItemData> dagger = ItemData::Create(kDagger, false);
    dagger->m_nUpgradeNum = 9;
    // The dagger goes from 9 to 10 on the first descent and stays at 10 on the second.
    GiveItem(kUpgradeBox)->m_arrBox.Add(dagger);
    GiveItem(kHerb)->m_nHozonFlg = ItemData::C_DELETE_FLOOR;

    GoDown();
    EXPECT_EQ(dagger->m_nUpgradeNum, 10);
    EXPECT_EQ(Bag().Count(), 1);
    // The checkpoint still holds box and herb, because it is written before the herb is taken from
    // the bag.
    EXPECT_EQ(SaveClass::TempLoad()->m_TempPlayer->m_BagItemArray.Count(), 2);
    GoDown();
    EXPECT_EQ(dagger->m_nUpgradeNum, 10);
}

TEST_F(FloorChange, APitLeadsDownExceptOnTheLastFloor)
{
    // With six floors the pit leads to floor 2; when floor 1 is the last, the player remains on
    // it.
    for (const auto& [lastFloor, floorAfter] : {std::pair{"6", 2}, {"1", 1}}) {
        StartRun();
        Run().m_NowDungeonData->m_strFloor = lastFloor;
        AddTrap(Near(1, 0), TrapData::C_TRAP_FALL);
        Step(kRight);
        Answer("FallMessage/Close");
        EXPECT_EQ(Run().m_nNowFloor, floorAfter);
        EXPECT_FALSE(Shown("FallMessage") || GameButton::m_KeyStopFlg);
    }
}

TEST_F(FloorChange, ContinuingFromAnyFloorLeavesOneView)
{
    StartRun();
    const Handle<Object> oldView = GameMain::m_GameDispObject;
    AddTrap(Near(1, 0), TrapData::C_TRAP_CONTINUE);
    Step(kRight);
    Answer("ContinueMessage/Yes");

    EXPECT_EQ(Run().m_nNowFloor, 1);
    EXPECT_EQ(Run().m_DungeonLoopCnt, 1);
    // The handle turns false once its object is destroyed, so this shows that the old view is
    // gone.
    EXPECT_FALSE(oldView);
}

TEST_F(FloorChange, AFailedCheckpointIsReportedAndThePlayerGoesOn)
{
    StartRun();
    const std::filesystem::path checkpoint = DataFolder() / SaveClass::kTempFile;
    std::filesystem::remove(checkpoint);
    // A folder with something in it takes the file's place, so the checkpoint cannot be written
    // there. The file has to be removed first, or the folder could not be made.
    std::filesystem::create_directories(checkpoint / "in the way");
    TrapData::MoveFloor();

    EXPECT_EQ(Run().m_nNowFloor, 2);
    EXPECT_EQ(GameMain::m_arrDispMessage.Count(), 1);
    TakeErrors();
}

} // namespace
