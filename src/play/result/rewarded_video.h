#pragma once

#include <functional>
#include <string_view>

// Where an advertising service would be plugged in. There is none: the "video" is a panel with a
// countdown and a skip button.
namespace rewarded_video {

enum class Result { Failed, Skipped, Finished };

bool IsReady(std::string_view placement);
// `done` is called once, when the video is over.
void Show(std::string_view placement, std::function<void(Result)> done);

} // namespace rewarded_video
