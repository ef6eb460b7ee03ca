/*
 * Runs the loading screen up to the change to the main scene. Start writes a first player and
 * options where those files do not exist, and opens one reader for each master table. Update then
 * works in steps, a frame at a time: it waits for texts, builds the tables in their order, loads
 * the sprites and finally waits for the player's name. The count of built tables and the name flag
 * are static, so they outlive the component.
 */
#include "core/startup/loding_disp.h"

#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/option_data.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "core/startup/master_tables.h"
#include "core/startup/text_file.h"
#include "core/text_edit.h"
#include "engine/base/clock.h"
#include "engine/base/debug.h"
#include "engine/base/files.h"
#include "engine/base/restart.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "units/unit_data.h"

namespace {

constexpr float kStarted = 25;
constexpr float kFetching = 50;
constexpr float kBuilding = 75;
// Also marks the end of the work: Update compares the rate with this very constant, which is exact
// because the rate is assigned from it and not summed up.
constexpr float kDone = 100;

// A second pass through this screen builds no table again.
int tablesBuilt = 0;

const auto registered = Register<LodingDisp>("LodingDisp");

// The count and the tables go back together. Builders add to what is there, so a count of 0 over
// full lists would enter their records twice.
const OnRestart reset{[] {
    LodingDisp::m_NameSetFlg = true;
    tablesBuilt = 0;
    for (const MasterTable& table : MasterTables())
        table.forget();
}};

void SetLabel(std::string_view text)
{
    TextEdit::SetGuiText("InfText", text);
}

// One start in ten shows a picture, and two of the three are rare.
void PickBackdrop()
{
    // A draw of 0 shows Image_01, 1 shows Image_02 and 2 to 9 show Image_00; from 10 up all three
    // are hidden.
    const int draw = GameMain::rnd.Next(0, 100);
    scene::Require("Image_00")->SetActive(draw >= 2 && draw < 10);
    scene::Require("Image_01")->SetActive(draw == 0);
    scene::Require("Image_02")->SetActive(draw == 1);
}

// Runs before the job table is built, so the job name is written directly. The cleared flag keeps
// Update on this screen while the name is asked for.
void WelcomeNewPlayer()
{
    GameMain::m_PlayerData = PlayerData::Unnamed(0);
    GameMain::PlayerUnit()->m_clsJob->m_strName = "冒険者";
    LodingDisp::m_NameSetFlg = false;
    LodingDisp::InitNameSet();
    SaveClass::DataSave();
}

// The views point into the given text, which must outlive them. "a\r\nb\n\nc" gives a and b; the
// end of the text counts as an empty line too.
List<std::string_view> LinesBeforeFirstEmpty(std::string_view text)
{
    List<std::string_view> lines;
    while (true) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        if (line.empty())
            return lines;
        lines.Add(line);
        text.remove_prefix(line.size());
        // CR LF must go as one break, or its LF would look like an empty line and end the list. At
        // the end of the text there is nothing left to remove.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : text.empty() ? 0 : 1);
    }
}

} // namespace

void LodingDisp::Start()
{
    // The seed has to come first, since PickBackdrop already draws from rnd.
    GameMain::rnd = Random(static_cast<int>(Clock::Ticks()));
    GameMain::m_arrDispMessage.Clear();
    PickBackdrop();

    if (!SaveClass::Exists(SaveClass::kPlayerFile))
        WelcomeNewPlayer();
    if (!SaveClass::Exists(SaveClass::kOptionFile)) {
        GameMain::m_OptionData = MakeRef<OptionData>();
        SaveClass::OptionSave();
    }

    for (const MasterTable& table : MasterTables()) {
        m_files.Add(Owner()->Add<TextFile>());
        m_files.Last()->OpenTextFile(table.file);
    }
    m_fIntLoadRate = kStarted;
}

void LodingDisp::InitNameSet()
{
    Instantiate("Prefab/NameChangeMessage_Load", scene::Require("Canvas"), "NameChangeMessage");
}

void LodingDisp::Update()
{
    Blink();
    scene::Require("Gauge")->SetScale({m_fIntLoadRate / kDone, 1});
    if (m_fIntLoadRate == kDone) {
        if (m_NameSetFlg)
            scene::Load("gamemain");
        return;
    }
    if (WaitForReaders() || !BuildTables())
        return;

    LoadSpriteTables();
    SetLabel("データ展開中");
    m_fIntLoadRate = kDone;
}

void LodingDisp::Blink()
{
    // At 0.02 a frame, the way between 0.3 and 1 takes about 35 frames.
    const float alpha = TextEdit::AddGuiColor("Before", {}, {}, {}, addFlg * 0.02f).a;
    if (alpha > 1 || alpha < 0.3f)
        addFlg = -addFlg;
}

// True while there is no point in starting on the tables.
bool LodingDisp::WaitForReaders()
{
    if (m_InitFlg) {
        SetLabel("データファイル作成中");
        m_fIntLoadRate = kFetching;
        // The dungeons, which are built last, do not count.
        const int firstArrived =
            m_files.IndexIf([](const Handle<TextFile>& file) { return file->m_srRead.has_value(); });
        // With the name already set there is no wait here, and BuildTables itself stops at a text
        // that has not come. Otherwise, with 15 files, an arrival at index 3 ends the wait, while
        // one at index 14 alone does not.
        m_InitFlg = !m_NameSetFlg && (firstArrived < 0 || firstArrived == m_files.Count() - 1);
    }
    return m_InitFlg;
}

// True once all are built. A text that has not arrived, or a bad row, ends this frame's work.
bool LodingDisp::BuildTables()
{
    m_fIntLoadRate = kBuilding;
    SetLabel("データファイル読込中");
    // The count is static, so each call goes on at the table where the last one stopped.
    for (; tablesBuilt < MasterTables().Count(); ++tablesBuilt) {
        const MasterTable& table = MasterTables()[tablesBuilt];
        SetLabel(table.label);
        // Taking the text out of the reader frees it after the build, and means that a table is
        // tried once per text.
        const std::optional<std::string> text = std::exchange(m_files[tablesBuilt]->m_srRead, std::nullopt);
        if (!text)
            return false;
        try {
            table.build(ReadMasterFile(*text));
        } catch (const std::exception& error) {
            debug::ReportError(table.file, error);
            // An ordinary table is passed over with the records it has, and the next frame takes
            // the following one. For a wholeOrNothing table the count stays, and as its text is
            // gone, loading stops here for good.
            if (!table.wholeOrNothing)
                ++tablesBuilt;
            return false;
        }
    }
    return true;
}

List<MasterRow> LodingDisp::ReadMasterFile(std::string_view text)
{
    List<MasterRow> rows;
    // Row numbers start at 1.
    for (const std::string_view line : LinesBeforeFirstEmpty(text))
        rows.Add(MasterRow(line, rows.Count() + 1));
    return rows;
}

List<Ref<DungeonData>> LodingDisp::ReadDungeonMasterFile(const List<MasterRow>& rows)
{
    List<List<MasterRow>> blocks;
    for (const MasterRow& row : rows) {
        // The test for no blocks gives rows ahead of the first header a block of their own.
        // Header, a, b, header, c makes blocks of three and two rows.
        if (blocks.Empty() || row.Text(DungeonData::C_DATA_COL_HED_DIV) == DungeonData::C_DIV_STR_HED)
            blocks.Add({});
        blocks.Last().Add(row);
    }

    List<Ref<DungeonData>> dungeons;
    for (const List<MasterRow>& block : blocks)
        dungeons.Add(MakeRef<DungeonData>(block));
    return dungeons;
}

List<MasterRow> LodingDisp::ReadMasterFileFromDataFolder(std::string_view strFileName)
{
    return ReadMasterFile(files::Read(files::DataFolder() / strFileName));
}

// The copy ends its lines in LF whatever the source used, and stops at the first empty line.
void LodingDisp::CrateMasterFile(std::string_view text, std::string_view strFilePath)
{
    std::string copy;
    for (const std::string_view line : LinesBeforeFirstEmpty(text))
        copy.append(line).append("\n");
    files::WriteSafely(files::DataFolder() / strFilePath, copy);
}
