/*
 * Checks the tables and parsers that the rules of the game rest on: experience totals, fixed word
 * and item tables, option defaults, master files and dungeon blocks. Text goes through
 * ReadMasterFile into rows of cells, ReadDungeonMasterFile gathers the rows into DungeonData, and
 * Create turns one of those into a run. The tables and options are tested without starting a game,
 * while the dungeon tests call StartNewGame first; the last of them needs the item master that is
 * loaded by then.
 */
#include "actions/item_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/master_row.h"
#include "core/option_data.h"
#include "core/startup/loding_disp.h"
#include "floor/dungeon_object.h"
#include "floor/map_data.h"
#include "support/game_test.h"

namespace {

using Control = OptionData::ControlOption;

// Worked out by hand: the sum of squares, until single precision can no longer hold it.
TEST(ExperienceTables, FollowTheSumOfSquaresUntilSinglePrecisionRoundsIt)
{
    // The exact total of level n is n(n + 1)(2n + 1) / 6. At level 369 it passes 2^24 = 16777216,
    // up to which single precision holds each whole number. At 370 the exact sum is 16952845 and
    // the table has 16952844; by 400 it is 16 short. A table computed in integers would not match
    // here.
    struct Case {
        int level;
        int total;
    };
    for (const Case c : {Case{0, 0},
                         {1, 1},
                         {2, 5},
                         {3, 14},
                         {10, 385},
                         {99, 328350},
                         {369, 16815945},
                         {370, 16952844},
                         {400, 21413384},
                         {998, 331835140}})
        EXPECT_EQ(GameMain::m_ExpTable[c.level], c.total) << c.level;
    EXPECT_EQ(GameMain::m_ExpTable.Count(), 999);
    EXPECT_EQ(GameMain::m_ExpTable[370], 370LL * 371 * 741 / 6 - 1);

    // The rows differ in length: row 9 has 20 steps, row 4 only five.
    EXPECT_EQ(GameMain::m_JobExpTable.Count(), 10);
    EXPECT_EQ(GameMain::m_JobExpTable[9][6], 1350);
    EXPECT_EQ(GameMain::m_JobExpTable[9].Count(), 20);
    EXPECT_EQ(GameMain::m_JobExpTable[4], (Array<int>{0, 2000, 4000, 6000, 9000}));
}

TEST(FixedTables, HoldTheirWordsAndItems)
{
    EXPECT_EQ(GameMain::m_ChangeItemTable_box.Count(), 134);
    EXPECT_EQ(GameMain::m_ChangeItemTable_box[0], 0);
    EXPECT_EQ(GameMain::m_ChangeItemTable_box.Last(), 4007);
    EXPECT_EQ(GameMain::m_UnreadyString.Count(), 53);
    EXPECT_EQ(GameMain::m_UnreadyString.CountIf([](const std::string& word) { return word == "安そうな"; }), 2);
    EXPECT_EQ(GameMain::m_ItemDivText.Count(), 26);
    EXPECT_EQ(GameMain::m_ItemDivText[16], "両手弓");
}

// A cell without a button is null and becomes 0, so a whole pad can be compared as plain numbers.
List<int> ButtonsOf(const Array<Ref<Control>>& pad)
{
    List<int> buttons;
    for (const Ref<Control>& cell : pad)
        buttons.Add(cell ? cell->m_button : 0);
    return buttons;
}

TEST(Options, StartWithTheDefaultLayout)
{
    OptionData options;
    struct Panel {
        const char* name;
        float x, y;
        bool shown;
        float scale, back, front;
    };
    const Panel panels[] = {
        {"コントロールパネル", 100, -390, true, 1.5f, 0.35f, 1}, {"メッセージログ", -114, -215, true, 1, 0.4f, 1},
        {"スキルパネル", 160, 95, false, 1, 0.35f, 1},           {"地図パネル", 0, 0, true, 1, 0.01f, 0.7f},
        {"足元コマンド", -150, 35, false, 1, 0.7f, 1},           {"味方パネル", 0, 205, false, 1, 0.4f, 1},
        {"カードパネル", -140, 0, true, 1, 0.4f, 0.7f},
    };
    const Ref<OptionData::UIOption> fields[] = {options.m_UI_Control, options.m_UI_Message, options.m_UI_Skill,
                                                options.m_UI_Map,     options.m_UI_Foot,    options.m_UI_Friend,
                                                options.m_UI_Card};
    ASSERT_EQ(options.m_UIOptionArray.Count(), OptionData::kPanelCount);
    for (int index = 0; index < OptionData::kPanelCount; ++index) {
        const Panel& p = panels[index];
        const OptionData::UIOption& o = *options.m_UIOptionArray[index];
        // Refs compare by object: the array entry and the named field must be one and the same
        // option, or a change through one would not reach the other.
        EXPECT_EQ(options.m_UIOptionArray[index], fields[index]);
        EXPECT_EQ(o.m_Index, index);
        EXPECT_EQ(o.m_Name, p.name);
        EXPECT_TRUE(o.m_PosX == p.x && o.m_PosY == p.y && o.m_DispFlag == p.shown) << index;
        EXPECT_TRUE(o.m_Width == p.scale && o.m_Height == p.scale) << index;
        EXPECT_TRUE(o.m_BackAlpha == p.back && o.m_FrontAlpha == p.front) << index;
    }
    EXPECT_EQ(options.m_ControlCenterNo, 5);
    EXPECT_EQ(ButtonsOf(options.m_ControlButtons).CountIf([](int button) { return button != 0; }), 9);
    EXPECT_EQ(options.m_SpeedNo, 0);
    EXPECT_TRUE(options.m_BGM_Volume == 0.5f && options.m_SE_Volume == 0.5f && options.m_UIStop);
    EXPECT_TRUE(options.m_ItemOnMotion == OptionData::C_ITEM_GET && options.m_VersionCode == 0);
}

TEST(Options, ThePadsOfEachLayoutAndTheResets)
{
    // Any number that is no layout: no stop button, but both turn and ally buttons.
    List<int> layout0{Control::C_BUTTON_ATTACK,       0, Control::C_BUTTON_SKILL_DISP, Control::C_BUTTON_MAP_DISP,
                      Control::C_BUTTON_CHANGE_DIR_R, 0, Control::C_BUTTON_FOOT_DISP,  0,
                      Control::C_BUTTON_FRIEND_DISP,  0, Control::C_BUTTON_SHOT};
    // The eleven cells above are the start of the pad; Resize fills the rest with 0, which is what
    // ButtonsOf gives for an empty cell.
    layout0.Resize(OptionData::C_CONTROL_BUTTON_NUM);
    EXPECT_EQ(ButtonsOf(OptionData::GetControlInitArray(0)), layout0);
    const Array<Ref<Control>> layout9 = OptionData::GetControlInitArray(9);
    EXPECT_EQ(layout9[16]->m_button, Control::C_BUTTON_SHOT);
    EXPECT_EQ(layout9[0]->m_no, 0);
    EXPECT_EQ(layout9[16]->m_no, 2);
    // A second call gives new cells, so changing one pad leaves the other alone.
    EXPECT_NE(OptionData::GetControlInitArray(9)[0], layout9[0]);

    OptionData options;
    options.m_SpeedNo = 2;
    options.m_BGM_Volume = 0.1f;
    options.m_ControlCenterNo = 7;
    const Ref<OptionData::UIOption> before = options.m_UIOptionArray[1];
    before->m_PosX = 55;
    // Indices run from 0 to 6, so 7 is answered with null.
    EXPECT_FALSE(options.Init(7));
    // Init makes a new option and puts it into its named field only. The array keeps the changed
    // one, with x at 55, until UIInitialize joins the two again.
    EXPECT_NE(options.Init(1), before);
    EXPECT_EQ(options.m_UIOptionArray[1], before);
    EXPECT_EQ(options.m_UI_Message->m_PosX, -114);

    options.UIInitialize();
    EXPECT_EQ(options.m_UIOptionArray[1], options.m_UI_Message);
    EXPECT_EQ(options.m_ControlCenterNo, 5);
    EXPECT_TRUE(options.m_SpeedNo == 2 && options.m_BGM_Volume == 0.1f);
}

TEST(MasterFiles, AreCutIntoRowsAndCellsUpToTheFirstEmptyLine)
{
    struct Case {
        const char* text;
        List<List<std::string>> rows;
    };
    // CRLF, CR and LF alike end a row, and an ending after the last row adds none. Neighbouring
    // tabs and a tab at the end give empty cells; what follows an empty line is not read.
    for (const Case& c : {Case{"a\t\tb", {{"a", "", "b"}}},
                          {"a\nb\n\nc", {{"a"}, {"b"}}},
                          {"a\r\nb\rc\n", {{"a"}, {"b"}, {"c"}}},
                          {"x\t", {{"x", ""}}},
                          {"", {}}}) {
        const List<MasterRow> rows = LodingDisp::ReadMasterFile(c.text);
        ASSERT_EQ(rows.Count(), c.rows.Count()) << c.text;
        for (int row = 0; row < rows.Count(); ++row) {
            EXPECT_EQ(rows[row].LineNumber(), row + 1);
            ASSERT_EQ(rows[row].Count(), c.rows[row].Count()) << c.text;
            for (int cell = 0; cell < rows[row].Count(); ++cell)
                EXPECT_EQ(rows[row].Text(cell), c.rows[row][cell]) << c.text;
        }
    }
}

class Dungeons : public GameTest {};

TEST_F(Dungeons, ABlockBuildsItsHeaderBandsMusicAndFixedFloors)
{
    StartNewGame();
    const std::string map = "0;0;0";
    // HD begins a dungeon, and the rows after it belong to it until the next HD. An FL row gives
    // the first floor of a band that lasts until the next band begins, so floors 1 to 4, 5 to 9
    // and 10 to 30 make three bands here.
    const List<Ref<DungeonData>> dungeons = LodingDisp::ReadDungeonMasterFile(
        LodingDisp::ReadMasterFile("HD\t5\t名\t上\\n下\t30\t2\t4\t1\t900\t2\t3\n"
                                   "FL\t1\t0\t6\nFL\t5\t1\t6\t\t\t\t\t20\t20\t\t0\t99\nFL\t10\t2\n"
                                   "SD\t1\tdungeon\n"
                                   "MP\t3\t" +
                                   map + "\nMP\t3\t" + map + "\nMP\t3\t" + map + "\nMP\t7\t" + map + "\nMP\t7\t" + map +
                                   "\n"
                                   "HD\t6\t次\t\t1\t1\t0\t0\t0\t0\t0\n"));
    ASSERT_EQ(dungeons.Count(), 2);
    const DungeonData& first = *dungeons[0];
    // The file writes a line break as a backslash and n; the parser makes it a real one.
    EXPECT_TRUE(first.m_nDungeonId == 5 && first.m_strComment == "上\n下" && first.LastFloor() == 30);
    EXPECT_TRUE(first.m_Progress == 4 && first.m_nOldDungeonFlg == 1 && first.m_nSLankScore == 900);
    EXPECT_TRUE(first.m_nLimit == 2 && first.m_nMapImage == 3 && first.m_strDifficult == "2");
    EXPECT_EQ(first.GetFloorInf(4)->m_Floor, 1);
    EXPECT_EQ(first.GetFloorInf(5)->m_MapPattern, 0);
    EXPECT_EQ(first.GetFloorInf(5)->m_MapWidth, 20);
    EXPECT_EQ(first.GetFloorInf(30)->m_Floor, 10);
    EXPECT_FALSE(first.GetFloorInf(0));
    // Five MP rows carry two floor numbers, 3 and 7, and make one fixed floor for each.
    ASSERT_EQ(first.m_ExtraMapArray.Count(), 2);
    EXPECT_TRUE(first.m_ExtraMapArray[0]->m_nFloorNo == 3 && first.m_ExtraMapArray[1]->m_nFloorNo == 7);
    EXPECT_EQ(first.m_SoundList[0].m_strSoundName, "dungeon");
    EXPECT_EQ(dungeons[1]->m_nDungeonId, 6);

    const MasterRow item{"IT", "1", "0", "1", "3", "10", "0"};
    const MasterRow header{"HD", "7", "名", "", "1", "1", "0", "0", "0", "0", "0"};
    EXPECT_TRUE(DungeonData({item, header}).m_DungeonObject.Empty()) << "what stands before the header is dropped";
    EXPECT_EQ(DungeonData({header, item}).m_DungeonObject.Count(), 1);
}

// A dungeon may hold more kinds that must be identified than there are words to disguise them.
TEST_F(Dungeons, KindsLeftWithoutAWordStayIdentified)
{
    StartNewGame();
    // Any consumable that has to be identified will do; the rows below differ in their kind number
    // only.
    const Ref<ItemData> hidden = GameMain::m_ItemMaster.FindIf(
        [](const Ref<ItemData>& item) { return item->IsConsumable() && item->m_nNotCheck == ItemData::C_CHK_UNREADY; });
    ASSERT_TRUE(hidden);
    List<MasterRow> block{{"HD", "77", "名", "説明", "3", "1", "0", "0", "0", "0", "0"}, {"FL", "1"}};
    // With 53 words there are 60 kinds: 53 get a word and 7 find none left.
    const int kinds = GameMain::m_UnreadyString.Count() + 7;
    for (int kind = 0; kind < kinds; ++kind)
        block.Add({"IT", std::to_string(kind), std::to_string(hidden->m_nItemId), "1", "3", "10", "0"});

    const Ref<DungeonData> run = DungeonData(block).Create();
    int disguised = 0;
    for (const Ref<DungeonObject>& object : run->m_DungeonObject)
        disguised += object->Item()->m_bCheckFlg ? 0 : 1;
    EXPECT_EQ(disguised, GameMain::m_UnreadyString.Count());
    // Create takes the words from the run's own list, so running out leaves the shared table whole
    // for the next run.
    EXPECT_TRUE(run->m_UnreadyString.Empty());
}

} // namespace
