/*
 * Handles a tap on a job of the list and draws the stars of its rank. JobButton only records the
 * job's id in the menu, which reads it on a later redraw. JobRankPanel reads job_id once, in
 * Start, so the id has to be set before Start runs.
 */
#include "menus/character/job_button.h"

#include "core/job.h"
#include "core/player_data.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "menus/character/menu_character.h"

namespace {

const auto registeredButton = Register<JobButton>("JobButton");
const auto registeredRank = Register<JobRankPanel>("JobRankPanel")
                                .Field("sp_gold", &JobRankPanel::sp_gold)
                                .Field("sp_silver", &JobRankPanel::sp_silver);

} // namespace

void JobButton::ButtonSelect()
{
    MenuCharacter::Instance()->m_InfJobIndex = m_nButtonId;
}

void JobRankPanel::Start()
{
    for (const Handle<Object>& star : Owner()->Children())
        ranks.Add(star->Get<Image>());

    const Ref<Job> job = PlayerData::GetJobInfo(job_id);
    for (int i = 0; i < ranks.Count(); ++i) {
        // The levels count from 0: with m_nMaxLevel 4 and m_nJobLevel 2, stars 0 and 1 turn
        // silver, 2 to 4 keep their sprite and those from 5 on are hidden.
        if (i > job->m_nMaxLevel || job->m_nSelectFlg == Job::C_JOB_STATUS_DISPONLY)
            ranks[i]->SetAlpha(0);
        else if (job->IsMastered())
            ranks[i]->SetSprite(sp_gold);
        else if (i < job->m_nJobLevel)
            ranks[i]->SetSprite(sp_silver);
    }
}
