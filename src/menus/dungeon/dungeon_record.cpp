/*
 * Shows a dungeon's best runs in a scrolling list, with the latest run in an entry of its own.
 * DungeonRecord creates the list entries and gives each its data and index; every RecordButton
 * then fills itself in its Start. An entry works out which run it stands for, keeps that run, and
 * passes it to the result screen when tapped. The detail dialog is closed by a separate button
 * that finds it by name.
 */
#include "menus/dungeon/dungeon_record.h"

#include "core/job.h"
#include "core/popups.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/clear_rank_panel.h"
#include "menus/dungeon/dungeon_message.h"
#include "menus/extra_button.h"
#include "play/result/result_disp.h"

#include <fmt/core.h>

namespace {

const auto registeredDialog = Register<DungeonRecord>("DungeonRecord")
                                  .Field("m_scroll", &DungeonRecord::m_scroll)
                                  .Field("m_lastRecord", &DungeonRecord::m_lastRecord)
                                  .Handler("ButtonSelect_No", &DungeonRecord::ButtonSelect_No);
const auto registeredEntry = Register<RecordButton>("RecordButton")
                                 .Field("m_index", &RecordButton::m_index)
                                 .Field("rank_image", &RecordButton::rank_image)
                                 .Field("clear_rank_panel", &RecordButton::clear_rank_panel)
                                 .Field("rank_back", &RecordButton::rank_back)
                                 .Field("rank_front", &RecordButton::rank_front)
                                 .Field("floor", &RecordButton::floor)
                                 .Field("score", &RecordButton::score)
                                 .Field("job", &RecordButton::job)
                                 .Field("date", &RecordButton::date)
                                 .Handler("Button_Select", &RecordButton::Button_Select);
const auto registeredButton =
    Register<ExtraButton>("ExtraButton").Handler("DungeonRecordCloseButton", &ExtraButton::DungeonRecordCloseButton);

// The position in this list is the rank counted from 0, and the text becomes the end of the
// sprite's file name.
const List<std::string> kMedals{"gd", "sv", "bz"};
constexpr float kUnrankedFontSize = 26;

} // namespace

// The opener must have set m_dungeon and m_cleardata by now.
void DungeonRecord::Start()
{
    for (int i = 0; i < m_cleardata->clsPlayDatas.Count(); ++i) {
        const Handle<RecordButton> entry =
            Instantiate("Prefab/Menu/Dungeon/RecordButton", m_scroll, fmt::format("RecordButton_{:03}", i))
                ->Get<RecordButton>();
        // The data and the index have to be in place before the entry's own Start, which calls
        // SetDisp and reads both.
        entry->m_cleardata = m_cleardata;
        entry->m_index = i;
    }
    ShowDungeonBanner(Owner(), *m_dungeon);
    // No index is given here: kLastRun, the member's default, makes SetDisp look for the latest
    // run.
    m_lastRecord->m_cleardata = m_cleardata;
}

void DungeonRecord::ButtonSelect_No()
{
    Destroy(Owner());
}

// An index from the list is used as it stands, while kLastRun is first resolved against the best
// runs.
void RecordButton::SetDisp()
{
    const List<Ref<ClearData::PlayData>>& best = m_cleardata->clsPlayDatas;
    const Ref<ClearData::PlayData>& last = m_cleardata->clsLastData;
    // The latest run is recognised among the best by its registration date. If it equals best[2],
    // the index becomes 2 and the entry shows rank 3 with a medal. The next line relies on a
    // failed search giving -1, the value of kLastRun, so the run then counts as unranked.
    if (m_index == kLastRun)
        m_index = best.IndexIf([&](const auto& run) { return run->m_strRegistDate == last->m_strRegistDate; });
    m_playData = m_index == kLastRun ? last : best[m_index];

    // This needs the resolved index, so it cannot move above the search.
    ShowRank();
    clear_rank_panel->Show(m_playData->m_nMission);
    floor->SetText(m_playData->m_strFloor);
    score->SetText(fmt::format("{}G", m_playData->m_lScore));
    job->SetText(Job::GetJobMasterData(m_playData->m_nJobId)->m_strName);
    date->SetText(m_playData->m_strRegistDate);
}

void RecordButton::ShowRank() const
{
    const bool ranked = m_index != kLastRun;
    for (const Handle<Text>& text : {rank_back, rank_front}) {
        // Ranks are shown from 1, so index 0 reads "1". The same text goes to the back and front
        // layers.
        text->SetText(ranked ? std::to_string(m_index + 1) : "ランク外");
        // Only the unranked label changes the font size; a numbered entry keeps that of its
        // layout.
        if (!ranked)
            text->SetFontSize(kUnrankedFontSize);
    }
    // HasIndex turns away both -1 and places from 3 on, and those entries keep the picture they
    // were laid out with.
    if (kMedals.HasIndex(m_index))
        rank_image->SetSprite(Sprite::Load("image/System/UI/icon_rank_" + kMedals[m_index]));
}

void RecordButton::Button_Select()
{
    const Handle<Object> detail = popups::Open("Prefab/Menu/Dungeon/DungeonRecordDetail", "DungeonRecordDetail");
    // m_playData was chosen by SetDisp, so the detail shows the same run as the entry, including
    // when that is the latest one.
    detail->Find("ResultPanel")->Get<ResultDisp>()->m_playData = m_playData;
}

void ExtraButton::DungeonRecordCloseButton()
{
    // The name must match the one Button_Select gives the dialog when it opens it.
    Destroy(scene::Find("DungeonRecordDetail"));
}
