#pragma once

#include "play/result/rewarded_video.h"

// The dead player's offer: whoever watches the video to its end keeps the bag and the equipment.
struct RewardAdsScript {
    static void ShowRewardedAd();
    // Ends the run.
    static void HandleShowResult(rewarded_video::Result result);
};
