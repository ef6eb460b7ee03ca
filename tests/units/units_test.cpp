/*
 * Builds the made-to-measure players, pets, items and effects that the unit tests work on, loads
 * the dice and plays turns. With makes a Status with one value set, which Give, SetGrowth and
 * MakePet hand on; Gear makes the piece that Wear puts on. The helpers work on the game's global
 * state, so a run must be started before those that touch the player or the map.
 */
#include "units/units_test.h"

#include "actions/card_data.h"
#include "core/equipe_type_data.h"
#include "core/job.h"
#include "play/game_disp.h"

// Tries seeds from 0 up until the first draws fall within the given bounds, in order. Each draw
// must be possible, from 0 to 99, or the search finds no seed; two exact values take some 10,000
// tries on average. Call it right before the code under test, since any draw in between uses one
// up.
void UnitsTest::Rig(std::initializer_list<Draw> draws)
{
    for (int seed = 0;; ++seed) {
        Random trial(seed);
        const auto comesOut = [&](Draw draw) {
            const int drawn = trial.Next(0, 100);
            return drawn >= draw.low && drawn <= draw.high;
        };
        if (std::all_of(draws.begin(), draws.end(), comesOut)) {
            // Seeded afresh, because the trial generator has already spent these draws.
            GameMain::rnd = Random(seed);
            return;
        }
    }
}

void UnitsTest::StartBlank()
{
    StartRun();
    Player()->m_arrSkillNo.Clear();
    for (int Status::*stat : {&Status::m_nStr, &Status::m_nVit, &Status::m_nDex, &Status::m_nAgi, &Status::m_nInt,
                              &Status::m_nMnd, &Status::m_nLuc})
        SetStat(Player(), stat, 0);
    SetHp(Player(), kSturdyHp);
}

void UnitsTest::SetGrowth(const Ref<UnitData>& unit, int hpRate)
{
    // Replaces all growth rates at once, so no rate of the former job remains.
    unit->m_clsJob->m_clsGrwRate = With(&Status::m_nMaxHp, hpRate);
}

Ref<FriendData> UnitsTest::MakePet()
{
    const Ref<FriendData> pet = FriendData::CreateFriendData("ポチ", FriendData::C_DIV_TAIM, Job::kStartingJob, {}, 1,
                                                             1, FriendData::C_AI_PET_WAIT, 0, kWhite, {50, 60});
    // A job of its own, so that a test can change its level without touching another unit.
    pet->m_FriendUnit->m_clsJob = MakeRef<Job>();
    pet->m_IniStatus = With(&Status::m_nMaxHp, 100);
    return pet;
}

Ref<FriendData> UnitsTest::AddPet(Pos pos)
{
    const Ref<FriendData> pet = MakePet();
    // The call can be refused when enough pets are out; the pet is returned all the same.
    pet->CallPet(pos, nullptr);
    return pet;
}

Ref<BuffData> UnitsTest::Give(const Ref<UnitData>& unit, int kind, int count, Ref<Status> stats)
{
    unit->SetBuff(nullptr, "効果", kind, stats, count, BuffData::C_IMG_UP);
    // Looked up again so that the caller gets the effect the unit holds and can add to it, as Link
    // does.
    return unit->GetBuffData(kind);
}

Ref<Status> UnitsTest::With(int Status::*stat, int value)
{
    const auto stats = MakeRef<Status>();
    (*stats).*stat = value;
    return stats;
}

void UnitsTest::Link(const Ref<UnitData>& a, const Ref<UnitData>& b, int percent)
{
    // The partner is entered only after the effect is set, so recompute both units before reading
    // their stats.
    Give(a, BuffData::C_DIV_PET_CONNECT, 1, With(&Status::m_nStr, percent))->m_ConnectUnitArray.Add(b);
    Give(b, BuffData::C_DIV_PET_CONNECT, 1, With(&Status::m_nStr, percent))->m_ConnectUnitArray.Add(a);
}

void UnitsTest::HoldCard(int waitKind)
{
    // Some master card must be of this kind, as the result is used unchecked.
    const Ref<CardData> card = GameMain::m_CardMaster.FindIf([&](const Ref<CardData>& master) {
        return master->m_nCardType == CardData::C_TYPE_WAIT && master->m_nExtraValue == waitKind;
    });
    GameMain::m_PlayerData->m_HandArray.Add(card->m_nCardIdCard);
}

Ref<ItemData> UnitsTest::Gear(int division, const List<int>& traits, int hands)
{
    const auto fits = [&](const Ref<ItemData>& row) {
        // The number of hands matters for hand pieces only; other kinds ignore it.
        return row->IsEquipment() && row->m_nItemDivEquipe == division &&
               (division != ItemData::C_EQP_DIV_HAND || row->m_nItemDivHand == hands);
    };
    const Ref<ItemData> item = GameMain::m_ItemMaster.FindIf(fits)->Create(false);
    // Blank stats and emptied slots leave the given traits as the piece's only influence. A trait
    // listed twice fills two slots.
    item->m_clsRealStatus = MakeRef<Status>();
    item->m_arrSlot.Clear();
    for (int id : traits)
        item->m_arrSlot.Add(EquipeTypeData::GetEquipeTypeFromMaster(id)->CreateEquipeType(item));
    return item;
}

void UnitsTest::Wear(const List<int>& traits)
{
    // Written straight into the slot, past the rules of ItemEquipe: a piece already there does not
    // return to the bag.
    Player()->m_arrEquipe[UnitData::C_EQP_ACS1] = Gear(ItemData::C_EQP_DIV_ACS, traits);
    Player()->SetRealStatus();
}

int UnitsTest::PlainHit(const Ref<UnitData>& from, const Ref<UnitData>& to, int damage)
{
    const int before = Hp(to);
    // High draws make the percentage rolls for special outcomes fail.
    Rig({kHigh, kHigh, kHigh});
    UnitData::AtackCalc(from, to, damage, nullptr);
    return before - Hp(to);
}

void UnitsTest::PlayOut(const Ref<UnitData>& unit)
{
    for (int frame = 0; unit->m_MotionDiv != UnitData::C_MTN_NON; ++frame) {
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_LT(frame, kPatience) << "the motion never ends";
        unit->Motion();
    }
}

int UnitsTest::TimesLogged(std::string_view text)
{
    const std::string log = Log();
    int times = 0;
    // Moves on by one character, so overlapping matches count too: "aa" is found twice in "aaa".
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++times;
    return times;
}

std::set<int> UnitsTest::Watch(const Ref<UnitData>& unit, int turns)
{
    std::set<int> deeds;
    // Serves as the wait's condition and samples the motion on the way, so deeds are noted while
    // the enemies' turn runs.
    const auto observe = [&] {
        switch (unit->m_MotionDiv) {
        case UnitData::C_MTN_MOVE: deeds.insert(kMoves); break;
        case UnitData::C_MTN_ATTACK: deeds.insert(kAttacks); break;
        case UnitData::C_MTN_FRONT_SKILL:
        case UnitData::C_MTN_NONTARGET_SKILL: deeds.insert(unit->m_SkillId); break;
        }
        return !GameDisp::m_EnemyTurn;
    };
    for (int turn = 0; turn < turns; ++turn) {
        // Refilled before every enemy turn, so that only damage within a single turn could fell
        // the player.
        Stats(Player()).m_nNowHp = Stats(Player()).m_nMaxHp;
        Stats(Player()).m_nNowStamina = Stats(Player()).m_nMaxStamina;
        GameDisp::ChangeTurn();
        WaitFor(observe);
        FinishTurn();
    }
    EXPECT_FALSE(GameMain::View()->m_DethsFlg);
    return deeds;
}
