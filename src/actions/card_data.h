#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/resources/sprite.h"

#include <string>

class MasterRow;
class Status;

// One card: a row of Card.txt, or a copy of one. The deck, the hand and the graveyard hold only ids.
class CardData {
public:
    static constexpr int C_TYPE_SUMMON = 0;
    static constexpr int C_TYPE_ATTACK = 1;
    static constexpr int C_TYPE_EXTRA = 2;
    static constexpr int C_TYPE_WAIT = 3; // never played: it acts from the hand
    static constexpr int C_TYPE_OTHER = 4;

    static constexpr int C_EFT_SUMMON = 0;
    static constexpr int C_EFT_SKILL = 1;
    static constexpr int C_EFT_GRAVEYEARD = 2;
    static constexpr int C_EFT_ITEM_CHECK = 3;
    static constexpr int C_EFT_STATUS_ADD = 4;
    static constexpr int C_EFT_CARD_DRAW = 5;
    static constexpr int C_EFT_DECK_DISP = 6;
    static constexpr int C_EFT_MONSTER = 7;
    static constexpr int C_EFT_BERSERKER = 8;
    static constexpr int C_EFT_SHUFFLE = 9;
    static constexpr int C_EFT_CARDUSE = 10;
    static constexpr int C_EFT_MONEY_ADD = 11;
    static constexpr int C_EFT_SET_BUFF = 12;
    static constexpr int C_EFT_WAIT_CARD = 13;
    static constexpr int C_EFT_ONETIME = 14;
    static constexpr int C_EFT_WILD_CARD = 15;
    static constexpr int C_EFT_WHITE_CARD = 16;
    static constexpr int C_EFT_REVERSE = 17;

    static constexpr int C_PAY_HAND = 1;
    static constexpr int C_PAY_SACRIFICE = 2;
    static constexpr int C_PAY_DECK = 3;
    static constexpr int C_PAY_BERSERKER = 4;
    static constexpr int C_PAY_STAMINA = 5;
    static constexpr int C_PAY_HP = 6;

    static constexpr int C_WAIT_NORMAL = 0; // adds its stats
    static constexpr int C_WAIT_SHOT_BLOCK = 1;
    static constexpr int C_WAIT_ATTACK_PLUS = 2;
    static constexpr int C_WAIT_ATTACK_BLOCK = 3;
    static constexpr int C_WAIT_AVOID = 4;
    static constexpr int C_WAIT_ANTI_MAGIC = 5;
    static constexpr int C_WAIT_WALK = 6;
    static constexpr int C_WAIT_BAG = 7;
    static constexpr int C_WAIT_KANE_SHUTYAKU = 8; // love of money
    static constexpr int C_WAIT_RENKEI_SENTOU = 9; // joint attack
    static constexpr int C_WAIT_SPEED_POISON = 10;
    static constexpr int C_WAIT_KAME_KOURA = 11; // turtle shell
    static constexpr int C_WAIT_BOUHEKI = 12;    // bulwark
    static constexpr int C_WAIT_COUNTER = 13;
    static constexpr int C_WAIT_HEAT_END = 14;
    static constexpr int C_WAIT_INORI = 15;         // prayer
    static constexpr int C_WAIT_KINNIKU = 16;       // muscle
    static constexpr int C_WAIT_OUEN = 17;          // cheering, which does nothing
    static constexpr int C_WAIT_RENKEI_BOUGYO = 18; // joint defence
    static constexpr int C_WAIT_WILD_CARD = 19;

    static constexpr int C_CARDID_NINGYOU = 7; // the doll
    static constexpr int C_CARDID_HIGH_DRAGON = 100;

    static constexpr int C_DATA_COL_ID_JOB = 0;
    static constexpr int C_DATA_COL_ID_CARD = 1;
    static constexpr int C_DATA_COL_NAME = 2;
    static constexpr int C_DATA_COL_TYPE = 3;
    static constexpr int C_DATA_COL_EFFECT = 4;
    static constexpr int C_DATA_COL_PAY_NO = 5;
    static constexpr int C_DATA_COL_SKILL_NO = 6;
    static constexpr int C_DATA_COL_SMN_NAME = 7;
    static constexpr int C_DATA_COL_SMN_LV = 8;
    static constexpr int C_DATA_COL_AI = 9;
    static constexpr int C_DATA_COL_EYE = 10;
    static constexpr int C_DATA_COL_JOB = 11;
    static constexpr int C_DATA_COL_IMAGE_FROM = 12;
    static constexpr int C_DATA_COL_IMAGE_NO = 13;
    static constexpr int C_DATA_COL_NOW_HP = 14;
    static constexpr int C_DATA_COL_MAX_HP = 15;
    static constexpr int C_DATA_COL_NOW_STM = 16;
    static constexpr int C_DATA_COL_MAX_STM = 17;
    static constexpr int C_DATA_COL_STR = 18;
    static constexpr int C_DATA_COL_VIT = 19;
    static constexpr int C_DATA_COL_DEX = 20;
    static constexpr int C_DATA_COL_AGI = 21;
    static constexpr int C_DATA_COL_INT = 22;
    static constexpr int C_DATA_COL_MND = 23;
    static constexpr int C_DATA_COL_LUC = 24;
    static constexpr int C_DATA_COL_GET_EXP = 25;
    static constexpr int C_DATA_COL_GET_GLD = 26;
    static constexpr int C_DATA_COL_WALK = 27;
    static constexpr int C_DATA_COL_ARW_RTE = 28;
    static constexpr int C_DATA_COL_BLT_RTE = 29;
    static constexpr int C_DATA_COL_MGC_RTE = 30;
    static constexpr int C_DATA_COL_EXTRA_DATA = 31;
    static constexpr int C_DATA_COL_HAIKI = 32;
    static constexpr int C_DATA_COL_LIMIT = 33;
    static constexpr int C_DATA_COL_COMMENT = 34;
    static constexpr int C_DATA_COL_SPECIAL_COMMENT = 35;

    CardData();
    explicit CardData(const MasterRow& row);

    // A fresh copy; empty for an unknown id.
    static Ref<CardData> GetFromMaster(int cardIndex);
    Ref<CardData> CardDataClone() const;

    std::string GetName_Color() const;
    Sprite GetSprite() const;
    std::string GetTypeName() const;
    std::string GetComment() const;

    // Pays the cost and runs the effect. The caller takes the card from the hand afterwards.
    void CardExecute() const;
    // Ends the turn, unless cards are free just now.
    static void CardChangeTurn();

    static inline Array<Sprite> m_CardImage; // by C_TYPE_*

    int m_nCardIdJob = 0; // the job that owns it
    int m_nCardIdCard = 0;
    std::string m_strName;
    int m_nCardType = C_TYPE_SUMMON;
    int m_nEffectNo = C_EFT_SUMMON;
    int m_nPayNo = 0;
    int m_nSkillNo = 0;

    // The ally that it summons
    std::string m_strSummonName;
    int m_nSummonLevel = 0; // on top of the player's
    int m_nAiNo = 0;
    int m_nEye = 0;
    int m_nJobNo = 0;
    int m_nImageFrom = 0;
    int m_nImageNo = 0;

    Ref<Status> m_clsStatus; // the ally's stats, or what the card gives the player
    int m_nWalk = 0;
    int m_nExtraValue = 0; // an amount, or the C_WAIT_* of a wait card
    int m_nHaiki = 0;      // haiki: disposal. 1 leaves the run once played
    int m_nLimitNum = 0;   // copies allowed in a deck
    std::string m_strComment;
    std::string m_strSpecialComment;
};
