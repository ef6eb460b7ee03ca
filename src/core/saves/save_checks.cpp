/*
 * Tests whether save data has the references, counts and ranges that the game uses without
 * checking again, with one overload for each kind of saved root. The tests change nothing and give
 * only a yes or no. The check of a run builds on that of a player and is stricter, since it also
 * demands the containers that a new save may still lack.
 */
#include "core/saves/save_checks.h"

#include "core/adventure_data.h"
#include "core/clear_data.h"
#include "core/game_main.h"
#include "core/option_data.h"
#include "core/player_data.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

namespace {

constexpr int kSpeedCount = 3;

template <class T, class Test> bool AllThere(const List<Ref<T>>& records, Test isSound)
{
    // Null is tested first, so isSound can take a reference; an empty list passes.
    return !records.Any([&](const Ref<T>& record) { return !record || !isSound(*record); });
}

bool IsWholeUnit(const Ref<UnitData>& unit)
{
    // Only the number of equipment slots is checked, because a null entry is simply an empty slot.
    return unit && unit->m_clsBaseStatus && unit->m_clsRealStatus && unit->m_clsGrowStatus && unit->m_clsJob &&
           unit->m_arrEquipe.Count() == GameMain::C_EQUIPE_NUM;
}

bool IsWholeAlly(const FriendData& ally)
{
    return IsWholeUnit(ally.m_FriendUnit);
}

bool HasEveryJob(const OrderedMap<Ref<Job>>& jobs)
{
    for (const auto& entry : jobs)
        if (!entry.value)
            return false;
    return true;
}

// The screens index their choices with these.
bool HasSoundChoices(const OptionData& options)
{
    // A volume that is not a number fails both comparisons and is refused too.
    const auto isVolume = [](float volume) { return volume >= 0 && volume <= 1; };
    return options.m_SpeedNo >= 0 && options.m_SpeedNo < kSpeedCount &&
           options.m_ItemOnMotion >= OptionData::C_ITEM_GET && options.m_ItemOnMotion <= OptionData::C_ITEM_NON &&
           isVolume(options.m_BGM_Volume) && isVolume(options.m_SE_Volume);
}

} // namespace

bool IsSound(const PlayerData& player)
{
    if (!IsWholeUnit(player.m_PlayerUnit))
        return false;
    // Read only after the unit is known to exist. With 101 portraits, 100 passes and 101 does not.
    const int portrait = player.m_PlayerUnit->m_nImageIndex;
    return portrait >= 0 && portrait < PlayerData::kPortraitCount && !player.m_BankItemArray.Contains(nullptr) &&
           AllThere(player.m_FriendArray, IsWholeAlly) && (!player.m_JobInfo || HasEveryJob(*player.m_JobInfo));
}

bool IsSound(const OptionData& options)
{
    // A null cell is an empty place on the pad and passes; a cell whose button has no template
    // does not. The named panels are tested besides the list, since each is a reference of its
    // own.
    const auto hasNoButton = [](const Ref<OptionData::ControlOption>& cell) { return cell && !cell->TemplateName(); };
    return HasSoundChoices(options) && options.m_UIOptionArray.Count() == OptionData::kPanelCount &&
           !options.m_UIOptionArray.Contains(nullptr) && options.m_UI_Control && options.m_UI_Message &&
           options.m_UI_Skill && options.m_UI_Map && options.m_UI_Foot && options.m_UI_Friend && options.m_UI_Card &&
           options.m_ControlButtons.Count() == OptionData::C_CONTROL_BUTTON_NUM &&
           !options.m_ControlButtons.Any(hasNoButton);
}

bool IsSound(const List<Ref<ClearData>>& dungeons)
{
    return AllThere(dungeons, [](const ClearData& records) {
        // AddPlayData indexes nMission up to kStarCount and reads the score of each older record,
        // so a short list or a null record would break it.
        return records.nMission.Count() == ClearData::kStarCount && !records.clsPlayDatas.Contains(nullptr);
    });
}

// Its player has been through start-up and a run's start, so nothing of it is still null.
bool IsSound(const AdventureData& run)
{
    const Ref<PlayerData>& player = run.m_TempPlayer;
    // A null m_JobInfo passes the player's own check but fails here. The run's m_FriendArray is
    // separate from the player's and needs its own test.
    return player && IsSound(*player) && player->m_JobInfo && player->m_SkillUse_dic && player->m_CardUseCnt &&
           AllThere(run.m_FriendArray, IsWholeAlly);
}
