/*
 * Runs a popup panel as the video: Show opens the prefab named after the placement and hands it
 * the callback, Update counts up to kSeconds, and a full count or a skip leads to End, which
 * closes the popup and then reports the result.
 */
#include "play/result/rewarded_video.h"

#include "core/popups.h"
#include "core/text_edit.h"
#include "engine/application.h"
#include "engine/base/numbers.h"
#include "engine/scene/registry.h"
#include "engine/ui/slider.h"

#include <fmt/format.h>

namespace {

using rewarded_video::Result;

// Counts in seconds, since the frame rate is low after the player's collapse.
class VideoPanel : public Component {
public:
    void Update() override
    {
        // The step is the nominal frame time: at a target of 10 frames a second it is 0.1, so
        // about 50 updates fill the five seconds.
        m_elapsed += 1 / static_cast<float>(Application::TargetFrameRate());
        progress->SetValue(m_elapsed / kSeconds);
        // Rounded up, so with 4.2 seconds elapsed the label still shows 1.
        TextEdit::SetGuiText(Owner(), "Countdown", fmt::format("あと{}秒", CeilToInt(kSeconds - m_elapsed)));
        if (m_elapsed >= kSeconds)
            End(Result::Finished);
    }
    void Skip() { End(Result::Skipped); }

    Handle<Slider> progress;
    std::function<void(Result)> done;

private:
    static constexpr float kSeconds = 5;

    void End(Result result)
    {
        popups::Close(Owner());
        done(result);
    }

    float m_elapsed = 0;
};

const auto registered =
    Register<VideoPanel>("VideoPanel").Field("progress", &VideoPanel::progress).Handler("Skip", &VideoPanel::Skip);

std::string PanelOf(std::string_view placement)
{
    return fmt::format("Prefab/Video/{}", placement);
}

} // namespace

bool rewarded_video::IsReady(std::string_view placement)
{
    return Template::Exists(PanelOf(placement));
}

void rewarded_video::Show(std::string_view placement, std::function<void(Result)> done)
{
    popups::Open(PanelOf(placement), "VideoPanel")->Get<VideoPanel>()->done = std::move(done);
}
