#pragma once

#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/dungeon_test.h"
#include "units/friend_data.h"

#include <fmt/format.h>

// The town's menus, reached by taps from a new game, and what their tests share.
class TownTest : public DungeonTest {
protected:
    static constexpr int kAdventurer = Job::kStartingJob;
    static constexpr int kWarrior = 2100;  // learns Str + 4 at level 1
    static constexpr int kMerchant = 2200; // learns a bag larger by 5 at level 1

    static constexpr int kPowerStrike = 10000;  // the adventurer's first skill
    static constexpr int kStrongArm = 4;        // the warrior's first: Str + 4
    static constexpr int kHelmSplitter = 11001; // the warrior's third
    static constexpr int kPacking = 1650;       // the merchant's first: the bag holds 5 more

    // A tab, then a row of its base page.
    void Open(int menu, int row)
    {
        Press(fmt::format("Under{}", GameMain::m_MenuName[menu]));
        Press(fmt::format("{}MenuButton_{:03}", GameMain::m_MenuName[menu], row));
    }
    // Taps, and lets lists be built and pages switched.
    void Press(const Target& target)
    {
        Tap(target);
        Wait(3);
    }
    void Enter(const Target& field, std::string_view text)
    {
        Tap(field);
        Type(text);
        Wait(2);
    }
    // The title of the open alert, which is closed; empty without one.
    std::string TakeAlert()
    {
        if (!Shown("AlertName"))
            return "";
        const std::string title = TextOf("AlertName");
        Press(GameMain::m_DispAlertObject->Find("Close"));
        return title;
    }

    static bool IsOn(const Target& button) { return button.Resolve()->Get<Button>()->Interactable(); }
    static float AlphaOf(const Target& image) { return image.Resolve()->Get<Image>()->GetColor().a; }
    // A pet as a capture makes it, of this kind of monster.
    static Ref<FriendData> Tame(int enemyId)
    {
        constexpr int kPetJob = 20001;
        const Ref<FriendData> pet =
            FriendData::CreateFriendData(enemyId, FriendData::C_DIV_TAIM, FriendData::C_AI_PET_NORMAL, Pos());
        UnitData& unit = *pet->m_FriendUnit;
        pet->m_FriendId = FriendData::CreateFriendId();
        pet->m_IniStatus = unit.m_clsBaseStatus->Clone();
        unit.m_clsJob = Job::JobCreate(kPetJob);
        pet->SetPetJobData();
        unit.m_clsJob->m_strName = unit.m_strName;
        pet->LevelInit();
        pet->SkillSet();
        unit.SetRealStatus();
        GameMain::m_PlayerData->m_FriendArray.Add(pet);
        return pet;
    }

    static List<int>& Skills() { return Player()->m_arrSkillNo; }
    static void Unlock(int jobId) { PlayerData::GetJobInfo(jobId)->m_nSelectFlg = Job::C_JOB_STATUS_OKSELECT; }
    // Makes the job current, at this level, with nothing else changed.
    static void BecomeA(int jobId, int level = 1)
    {
        Unlock(jobId);
        Player()->m_clsJob = PlayerData::GetJobInfo(jobId);
        Player()->m_clsJob->m_nJobLevel = level;
    }
};
