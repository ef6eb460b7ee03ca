/*
 * Runs the title screen: it loads the options, plays the music at the saved volume, blinks the
 * prompt and goes to the loading scene on a press. NewsOpen is reached through the handler name
 * registered at the end.
 */
#include "core/game_main.h"
#include "core/option_data.h"
#include "core/save_class.h"
#include "engine/application.h"
#include "engine/resources/audio_source.h"
#include "engine/resources/resources.h"
#include "engine/scene/input.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace {

constexpr float kFallbackVolume = 0.5f;
constexpr float kBlinkStep = 0.08f;
constexpr float kFaintest = 0.2f;

// The title area: a press on it starts the game.
class Title : public Component {
public:
    void Start() override
    {
        Application::SetFullScreen(false);
        Application::SetTargetFrameRate(GameMain::C_FRAME_RATE);
        GameMain::m_OptionData = SaveClass::OptionLoad();

        const float volume = GameMain::m_OptionData->m_BGM_Volume;
        const Handle<AudioSource> music = scene::Require("Audio Source")->Get<AudioSource>();
        // A volume outside 0 to 1, or one that is not a number, fails the test and becomes 0.5; a
        // saved 0 stays silent.
        music->SetVolume(volume >= 0 && volume <= 1 ? volume : kFallbackVolume);
        music->Play();
    }

    void Update() override
    {
        if (input::HeldOn(*Owner()))
            scene::Load("loading");

        const Handle<Image> prompt = scene::Require("TouchtoStart")->Get<Image>();
        const float alpha = prompt->GetColor().a + addFlg * kBlinkStep;
        prompt->SetColor(kWhite.WithAlpha(alpha));
        // Turning at the limit sends the next step back inside. From 1 down to 0.2 takes about ten
        // frames at 0.08 each.
        if (alpha >= 1 || alpha <= kFaintest)
            addFlg = -addFlg;
    }

    void NewsOpen() { Application::OpenUrl(resources::Setting("news_page")); }

private:
    float addFlg = -1; // the prompt is fading, or with 1 brightening
};

const auto registered = Register<Title>("Title").Handler("NewsOpen", &Title::NewsOpen);

} // namespace
