/*
 * Fills the result screen, for a run that has just ended or for a stored record, as ShowsNewRun
 * decides. For a new run DispResult first credits the job's experience, raises its level and
 * identifies the bag, then adds the run to the dungeon's clear data and passes the entry it gets
 * back to DispData. DispData changes nothing in the run: it hands the entry to one helper for each
 * part of the panel, and these find their objects by name.
 */
#include "play/result/result_disp.h"

#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/adventure_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/base/numbers.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "menus/clear_rank_panel.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

using PlayData = ClearData::PlayData;

const auto registered = Register<ResultDisp>("ResultDisp").Handler("ResultEnd", &ResultDisp::ResultEnd);

constexpr const char* kResultMusic = "jingle05";
// The order must match PlayData's m_nStatusArray, and each name is part of an object's name, such
// as "RstStrValue".
const List<std::string> kStats{"Str", "Vit", "Dex", "Agi", "Int", "Mnd", "Luc"};
// Indexes the equipment arrays of PlayData in the same way; the icons go by the slot's number
// instead of its name.
const List<std::string> kSlots{"Right", "Left", "Hed", "Body", "Foot", "Acs1", "Acs2"};

void ShowIcon(Handle<Object> object, Sprite icon)
{
    object->Get<Image>()->SetSprite(icon);
    // Without a sprite the image is made fully transparent, so an empty slot shows no blank box.
    object->Get<Image>()->SetColor(kWhite.WithAlpha(icon ? 1 : 0));
}

void ShowFigures(Handle<Object> panel, const PlayData& run, const DungeonData& dungeon)
{
    const auto write = [&](std::string_view name, const auto& value) {
        TextEdit::SetGuiText(panel, name, fmt::to_string(value));
    };
    // Titles and scores are drawn as two texts, one behind the other, and both need the same
    // value.
    write("ResultDungeonName_front", dungeon.m_strDungeonName);
    write("ResultDungeonName_back", dungeon.m_strDungeonName);
    write("RstNameValue", run.m_strName);
    write("RstJobValue", Job::GetJobMasterData(run.m_nJobId)->m_strName);
    write("RstLevelValue", run.m_nLevel);
    write("RstFloorValue", run.m_strFloor);
    write("RstTurnValue", run.m_lTurn);
    write("RstExpValue", run.m_lExp);
    write("RstDateValue", run.m_strRegistDate);
    for (int i = 0; i < kStats.Count(); ++i)
        write("Rst" + kStats[i] + "Value", run.m_nStatusArray[i]);
    write("BringGold", run.m_lBringSumGold);
    write("FinalGold", run.m_lFinalSumGold);
    write("LevelGold", run.m_lLevelGold);
    write("ClearGold", run.m_lClearGold);
    write("ExtraGold", run.m_lExtraGold);
    write("RstScoreValue_back", run.m_lScore);
    write("RstScoreValue_front", run.m_lScore);
}

void ShowSkills(Handle<Object> panel, const PlayData& run)
{
    // The panel has to hold a numbered image and text for each skill of the run.
    for (int i = 0; i < run.m_nSkillArray.Count(); ++i) {
        const Ref<SkillData> skill = SkillData::GetSkillFromMaster(run.m_nSkillArray[i]);
        ShowIcon(panel->Find(fmt::format("StatusSkillImage_{}", i)), skill->GetImage());
        TextEdit::SetGuiText(panel, fmt::format("CRSkillValue_{}", i), skill->m_strName);
    }
}

void ShowEquipment(Handle<Object> panel, const PlayData& run)
{
    for (int slot = 0; slot < kSlots.Count(); ++slot) {
        const std::optional<std::string>& name = run.m_strEquipNameArray[slot];
        TextEdit::SetGuiText(panel, "CR" + kSlots[slot] + "Value", name.value_or("なし"));
        // The icon's index is read only if the slot has a name; an empty slot gets null, which
        // ShowIcon hides.
        ShowIcon(panel->Find(fmt::format("StatusEquipeImage_{}", slot)),
                 name ? ItemData::m_arrIcon[run.m_nEquipImageArray[slot]] : nullptr);
    }
}

void ShowBag(Handle<Object> panel, const PlayData& run)
{
    const Handle<Object> list = panel->Find("CRStItemPanel/ScrollView/Viewport/Content");
    for (int i = 0; i < run.m_strBagNameArray.Count(); ++i) {
        // Entries are created as needed, since the bag has no fixed length, unlike the skills and
        // the equipment. Names and images are parallel arrays.
        const Handle<Object> entry =
            Instantiate("Prefab/Menu/Result/ItemResult", list, fmt::format("ItemResult_{}", i));
        TextEdit::SetGuiText(entry, "Value", run.m_strBagNameArray[i]);
        ShowIcon(entry->Find("Image"), ItemData::m_arrIcon[run.m_nBagImageArray[i]]);
    }
    panel->Find("EmptyBag")->SetActive(run.m_strBagNameArray.Empty());
}

void HideDungeonMenu()
{
    GameMain::m_MenuArray[GameMain::C_MENU_DISP_DGN]->SetActive(false);
}

} // namespace

void ResultDisp::Start()
{
    if (ShowsNewRun())
        DispResult();
    else
        DispRecord();
}

// Repeated each frame, so the dungeon menu stays hidden even if something shows it again while the
// result is up.
void ResultDisp::Update()
{
    if (ShowsNewRun())
        HideDungeonMenu();
}

void ResultDisp::DispResult()
{
    GameMain::ChangeBgm(kResultMusic);
    const UnitData& player = *GameMain::PlayerUnit();
    const Status& status = *player.m_clsRealStatus;
    const float rate = 1 + static_cast<float>(status.m_nGetJobExpRate) / 100;
    // The bonus is a percentage, and fractions are rounded up: 101 experience at 25 percent gives
    // 126.25, credited as 127.
    player.m_clsJob->m_lExp += CeilToLong(rate * static_cast<float>(status.m_lExp));
    // Must follow the line above, as it compares the job's new total with the level table.
    JobLevelUp();

    // Done before the run is recorded, so that the entry is made from a bag that is already
    // identified.
    ItemData::IdentifyBag();
    DispData(*ClearData::GetFromMaster(GameMain::m_AdvInf->m_nDungeonId)->AddPlayData());
    HideDungeonMenu();
}

void ResultDisp::DispData(const PlayData& pd)
{
    const Handle<Object> panel = Owner();
    // The dungeon comes from the entry, not from the current adventure, so the panel fits
    // whichever run it is given.
    const DungeonData& dungeon = *DungeonData::GetFromMaster(pd.m_nDungeonId);
    ShowFigures(panel, pd, dungeon);
    panel->Find("HedPanel/InfLabel (2)/ClearRank")->Get<ClearRankPanel>()->Show(pd.m_nMission);
    ShowSkills(panel, pd);
    ShowEquipment(panel, pd);
    ShowBag(panel, pd);
    GameMain::SetDungeonImage(panel->Find("HedPanel/Image (16)/Image"), dungeon.m_nMapImage);
    // The button is looked up in the whole scene and may be absent; the text is then not made.
    if (const Handle<Object> bar = scene::Find("ResultButton"))
        bar->Get<ResultButton>()->strTweet = CreateTweetString(dungeon.m_strDungeonName, pd);
}
