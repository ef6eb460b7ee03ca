// The answers to the questions that a floor asks. Each handler sits on the root of its dialog.

#include "core/adventure_data.h"
#include "core/clear_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/popups.h"
#include "engine/scene/registry.h"
#include "floor/trap_data.h"
#include "menus/extra_button.h"
#include "play/commands/floor_questions.h"
#include "play/game_disp.h"
#include "play/result/losses.h"
#include "play/result/reward_ads_script.h"

namespace {

const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("DispAlertMessage", &ExtraButton::DispAlertMessage)
                            .Handler("StairsYes", &ExtraButton::StairsYes)
                            .Handler("StairsNo", &ExtraButton::StairsNo)
                            .Handler("FallOk", &ExtraButton::FallOk)
                            .Handler("ContinueYes", &ExtraButton::ContinueYes)
                            .Handler("ContinueNo", &ExtraButton::ContinueNo)
                            .Handler("ReturnYes", &ExtraButton::ReturnYes)
                            .Handler("ReturnNo", &ExtraButton::ReturnNo)
                            .Handler("DeathReturn", &ExtraButton::DeathReturn)
                            .Handler("DeathCm", &ExtraButton::DeathCm)
                            .Handler("SurrenderYes", &ExtraButton::SurrenderYes)
                            .Handler("SurrenderNo", &ExtraButton::SurrenderNo);

constexpr std::string_view kSurrender = "SurrenderMessage";
const List<std::string_view> kQuestions{"StairsMessage", "FallMessage", "ContinueMessage", "ReturnMessage", kSurrender};

// A question that outlived its run is only closed, and so is one that a blow has made moot since it was put:
// a fallen player goes neither on nor home, the death comes first. Should a revival stand the player up again,
// the cell asks once more.
bool RunIsOver(Handle<Object> question)
{
    const Handle<GameDisp> view = GameMain::View();
    if (view && !GameMain::PlayerHasFallen())
        return false;
    if (view && question->Name() != kSurrender)
        view->m_AskAgainFlg = true;
    popups::CloseAndRelease(question);
    return true;
}

} // namespace

bool floor_questions::IsOne(std::string_view popupName)
{
    return kQuestions.Contains(popupName);
}

void ExtraButton::DispAlertMessage()
{
    popups::Close(Owner());
}

void ExtraButton::StairsYes()
{
    if (RunIsOver(Owner()))
        return;
    TrapData::MoveFloor();
    popups::CloseAndRelease(Owner());
}

void ExtraButton::StairsNo()
{
    popups::CloseAndRelease(Owner());
}

// A floor below the last would have no way out.
void ExtraButton::FallOk()
{
    if (RunIsOver(Owner()))
        return;
    const AdventureData& run = *GameMain::m_AdvInf;
    if (run.m_nNowFloor != run.m_NowDungeonData->LastFloor())
        TrapData::MoveFloor();
    popups::CloseAndRelease(Owner());
}

void ExtraButton::ContinueYes()
{
    if (RunIsOver(Owner()))
        return;
    ++GameMain::m_AdvInf->m_DungeonLoopCnt;
    GameMain::m_AdvInf->m_nNowFloor = 0;
    StairsYes();
}

void ExtraButton::ContinueNo()
{
    popups::CloseAndRelease(Owner());
}

void ExtraButton::ReturnYes()
{
    if (RunIsOver(Owner()))
        return;
    TrapData::ReturnBase(ClearData::C_END_CLEAR);
    popups::CloseAndRelease(Owner());
    ++GameMain::m_AdvInf->m_nNowFloor; // so that the last floor counts as passed
}

void ExtraButton::ReturnNo()
{
    popups::CloseAndRelease(Owner());
}

void ExtraButton::DeathReturn()
{
    losses::LoseGold();
    losses::LoseBelongings();
    TrapData::ReturnBase(ClearData::C_END_DEATH);
    popups::CloseAndRelease(Owner());
}

void ExtraButton::DeathCm()
{
    popups::CloseAndRelease(Owner());
    RewardAdsScript::ShowRewardedAd();
}

void ExtraButton::SurrenderYes()
{
    if (RunIsOver(Owner()))
        return;
    losses::LoseBelongings();
    TrapData::ReturnBase(ClearData::C_END_SURRENDER);
    popups::CloseAndRelease(Owner());
}

void ExtraButton::SurrenderNo()
{
    popups::CloseAndRelease(Owner());
}
