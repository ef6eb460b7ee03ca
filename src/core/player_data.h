#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/handle.h"

#include <cstdint>
#include <optional>
#include <string>

class CardData;
class FriendData;
class ItemData;
class Job;
class Object;
class SkillData;
class UnitData;

// The saved game. The static operations work on the current one, GameMain::m_PlayerData.
class PlayerData {
public:
    static constexpr const char* kRecordName = "PlayerData";

    static constexpr int C_BAG_DEFAULT_MAX = 20;
    static constexpr int C_DECK_DEFAULT_MAX = 20;
    static constexpr int kLibrarySize = 10; // the books that take no room in a magic library

    static constexpr int C_EYE_DIV_ADD = 0;
    static constexpr int C_EYE_DIV_MNS = 1;
    static constexpr int C_EYE_DIV_SET = 9;
    static constexpr int kUnlimitedSight = -1;

    static constexpr int kPortraitCount = 101;

    // A player who has not chosen a name yet.
    static Ref<PlayerData> Unnamed(int portrait);

    // Jobs, skills and pets

    static Ref<Job> GetJobInfo(int index);
    static bool IsJobSelectable(int jobId);
    // A copy of the master skill at that position of the equipped list.
    Ref<SkillData> GetPlayerEquipeSkill(int index) const;
    Ref<FriendData> GetFriendData(std::int64_t index) const;
    // Releases the pet, and takes the items that call it out of the bag.
    void DeleteFriend(std::int64_t index);

    // On the floor

    void SetEye(int num, int div);
    int GetEye() const;
    // The player's chip; empty when a unit stands on the cell already.
    Handle<Object> CreateObject(const std::string& strName, Color color, Vec2 imageSize);

    // Walking (units/)

    // True when the turn was spent.
    bool MoveExecute(int dir);
    void AutoMove();
    void EndAutoMove();

    // The bag (actions/)

    static int GetBagIteNum();
    static int CheckBagItemNumDiv(int main_type, int sub_type);
    static bool ChecAddBag(int item_main, int item_sub, int num);
    // The position of the first such item, or -1.
    int CheckBag(int nItemId) const;
    // The positions of the entries that together hold `nNum` uses.
    std::optional<List<int>> CheckBag(int nItemId, int nNum) const;
    // Removes the items that vanish at `timing`, an ItemData::C_DELETE_*.
    void DeleteItem(int timing);

    // The cards (actions/)

    static List<int> DeckShuffle(const List<int>& target);
    List<int> DrawCard(int nNum);
    // -1 when the deck is empty.
    int DrawCard();
    // The hand position of the first wait card of that kind, or -1.
    static int ChecHandWaitCard(int nExtraIndex);
    static int ChecHandWaitCard_Num(int nExtraIndex);
    int AddCardUseCount(const CardData& cd);
    void RemoveCardUseCount(const CardData& cd);

    template <class Archive> void Fields(Archive& a)
    {
        a("m_PlayerUnit", m_PlayerUnit);
        a("m_BagItemArray", m_BagItemArray);
        a("m_BankItemArray", m_BankItemArray);
        a("m_SkillUse_dic", m_SkillUse_dic);
        a("m_JobInfo", m_JobInfo);
        a("m_FriendArray", m_FriendArray);
        a("m_BaseDeckArray", m_BaseDeckArray);
        a("m_NowDeckArray", m_NowDeckArray);
        a("m_GraveyardArray", m_GraveyardArray);
        a("m_HandArray", m_HandArray);
        a("m_BagItemMax", m_BagItemMax);
        a("m_DeckMax", m_DeckMax);
        a("m_Progress", m_Progress);
        a("m_SpecialCard", m_SpecialCard);
        a("m_GoldBank", m_GoldBank);
        a("m_DrugCollection", m_DrugCollection);
        a("m_CookingCollection", m_CookingCollection);
        a("m_ItemRecord", m_ItemRecord);
        a("m_MonsterRecord", m_MonsterRecord);
        a("m_LegendRecord", m_LegendRecord);
        a("m_Eye", m_Eye);
        a("m_CardUseCnt", m_CardUseCnt);
        a("m_OldDungeon", m_OldDungeon);
    }

    // The containers behind references are null in a new save; start-up fills them.
    Ref<UnitData> m_PlayerUnit;
    List<Ref<ItemData>> m_BagItemArray;
    List<Ref<ItemData>> m_BankItemArray;
    Ref<OrderedMap<bool>> m_SkillUse_dic; // the skills that every job may use
    Ref<OrderedMap<Ref<Job>>> m_JobInfo;
    List<Ref<FriendData>> m_FriendArray; // the pets
    List<int> m_BaseDeckArray;           // the deck as built in town
    List<int> m_NowDeckArray;            // the run's draw pile, next card first
    List<int> m_GraveyardArray;
    List<int> m_HandArray;
    int m_BagItemMax = C_BAG_DEFAULT_MAX;
    int m_DeckMax = C_DECK_DEFAULT_MAX;
    int m_Progress = 0;
    int m_SpecialCard = 500; // the trump card
    std::int64_t m_GoldBank = 0;
    Ref<Array<bool>> m_DrugCollection;           // by recipe: made at least once
    Ref<Array<Array<bool>>> m_CookingCollection; // by recipe, then result A or B
    Ref<List<int>> m_ItemRecord;                 // these three hold ids in ascending order
    Ref<List<int>> m_MonsterRecord;
    Ref<List<int>> m_LegendRecord;
    int m_Eye = kUnlimitedSight;
    Ref<OrderedMap<int>> m_CardUseCnt; // by card id; null before the first run
    int m_OldDungeon = 0;              // 1 once the old dungeons are open
};
