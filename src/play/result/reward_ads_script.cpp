/*
 * Offers a dead player the rewarded video, then ends the run as a death whatever the outcome.
 */
#include "play/result/reward_ads_script.h"

#include "core/clear_data.h"
#include "floor/trap_data.h"
#include "play/result/losses.h"

void RewardAdsScript::ShowRewardedAd()
{
    constexpr std::string_view kPlacement = "rewardedVideo";
    if (rewarded_video::IsReady(kPlacement))
        rewarded_video::Show(kPlacement, HandleShowResult);
    else
        HandleShowResult(rewarded_video::Result::Failed);
}

void RewardAdsScript::HandleShowResult(rewarded_video::Result result)
{
    // A video that is skipped or not available costs the belongings, and does so before ReturnBase
    // puts up the result screen.
    if (result != rewarded_video::Result::Finished)
        losses::LoseBelongings();
    TrapData::ReturnBase(ClearData::C_END_DEATH);
}
