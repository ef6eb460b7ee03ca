/*
 * Lights the stars whose mission entry is 1, with entry 0 belonging to rank_1 and entry 2 to
 * rank_3. Other values leave the star's sprite as it is.
 */
#include "menus/clear_rank_panel.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace {

const auto registered = Register<ClearRankPanel>("ClearRankPanel")
                            .Field("rank_1", &ClearRankPanel::rank_1)
                            .Field("rank_2", &ClearRankPanel::rank_2)
                            .Field("rank_3", &ClearRankPanel::rank_3);

} // namespace

void ClearRankPanel::SetDisp()
{
    const List<Handle<Image>> stars{rank_1, rank_2, rank_3};
    for (int i = 0; i < stars.Count(); ++i)
        if (m_nMission[i] == 1)
            stars[i]->SetSprite(Sprite::Load("image/System/UI/complete_star"));
}

void ClearRankPanel::Show(const Array<int>& missions)
{
    // SetDisp reads entries 0 to 2, so the array passed in needs at least three.
    m_nMission = missions;
    SetDisp();
}
