/*
 * Implements the shared helpers of GameMain: shortcuts to the player's unit, the floor and its
 * view, coloured text, item category names, sound and the message log. They work on static
 * members, so callers need no GameMain instance. The shortcuts read m_PlayerData and m_AdvInf, and
 * the sound calls m_OptionData, without a null test, so these must be set first. A restart hook
 * clears that state again.
 */
#include "core/game_main.h"

#include "actions/item_data.h"
#include "core/adventure_data.h"
#include "core/option_data.h"
#include "core/player_data.h"
#include "core/status.h"
#include "engine/base/restart.h"
#include "engine/resources/audio_source.h"
#include "engine/scene/registry.h"
#include "play/game_disp.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

constexpr int kLogLength = 20;
constexpr const char* kLossColor = "#FF0000";
constexpr const char* kGainColor = "#00FFFF";

// Places in m_ItemDivText.
constexpr int kConsumableText = 0;
constexpr int kFirstWeaponText = 1;
constexpr int kLastWeaponText = 20;
constexpr int kSellOnlyText = 25;

const auto registered = Register<GameMain>("GameMain");

// The handles empty themselves when the scene goes, and the loading screen forgets the master tables.
const OnRestart reset{[] {
    // Statics keep their values across a restart, so a new one that is neither a handle nor a
    // master table needs its own line here.
    GameMain::m_gameMode = GameMain::C_MODE_MENU;
    GameMain::m_dispMode = GameMain::m_dispSubMode = 0;
    GameMain::m_changeDispMode = GameMain::m_changeDispSub = 0;
    GameMain::m_BeforeMode = GameMain::m_BeforePage = 0;
    GameMain::m_PlayerData = nullptr;
    GameMain::m_OptionData = nullptr;
    GameMain::m_ClearData.Clear();
    GameMain::m_AdvInf = nullptr;
    GameMain::m_MessageLogArray.Clear();
    GameMain::m_TextUpdateFlg = false;
    GameMain::m_arrDispMessage.Clear();
    GameMain::rnd = Random();
}};

} // namespace

Ref<UnitData> GameMain::PlayerUnit()
{
    return m_PlayerData->m_PlayerUnit;
}

bool GameMain::PlayerHasFallen()
{
    return PlayerUnit()->m_clsRealStatus->m_nNowHp <= 0;
}

Ref<MapData> GameMain::Map()
{
    return m_AdvInf->m_NowMapData;
}

Handle<GameDisp> GameMain::View()
{
    return m_GameDispObject ? m_GameDispObject->Get<GameDisp>() : nullptr;
}

const List<Sprite>& GameMain::PortraitSheet(int portrait)
{
    // The number is padded to three digits: portrait 7 loads image/Player/Player_007.
    return Sprite::LoadSheet(fmt::format("image/Player/Player_{:03}", portrait));
}

std::string GameMain::SetColor(std::string_view strText, std::string_view color)
{
    return fmt::format("<color={}>{}</color>", color, strText);
}

std::string GameMain::SetColor_Damage(std::int64_t value)
{
    return SetColor(std::to_string(value), kLossColor);
}

std::string GameMain::SetColor_Down(std::int64_t value)
{
    return SetColor_Damage(value);
}

std::string GameMain::SetColor_Heal(std::int64_t value)
{
    return SetColor(std::to_string(value), kGainColor);
}

std::string GameMain::SetColor_Up(std::int64_t value)
{
    return SetColor_Heal(value);
}

const std::string& GameMain::GetItemDivName(const ItemData& itmData)
{
    if (!itmData.IsEquipment())
        return m_ItemDivText[itmData.IsConsumable() ? kConsumableText : kSellOnlyText];
    // Worn kinds count from 1, so the last weapon entry is their base: 1 gives 20 + 1 = 21, 頭, and
    // 4 gives 24, the entry before the sell-only text.
    if (itmData.m_nItemDivEquipe != ItemData::C_EQP_DIV_HAND)
        return m_ItemDivText[kLastWeaponText + itmData.m_nItemDivEquipe];
    const bool twoHanded = itmData.m_nItemDivHand == ItemData::C_HAND_TWO;
    // Each weapon kind owns two neighbouring entries, the one-handed first: kind 8 for two hands
    // gives 1 + 16 + 1 = 18, ライフル.
    return m_ItemDivText[kFirstWeaponText + 2 * itmData.m_nItemDivWepon + (twoHanded ? 1 : 0)];
}

void GameMain::PlaySe(std::string_view strName)
{
    // The volume is set from the options before each sound.
    m_OptionData->SetSoundVolume();
    m_SeSource->PlayOneShot(fmt::format("Sound/SE/{}", strName));
}

void GameMain::ChangeBgm(std::string_view strName)
{
    m_OptionData->SetSoundVolume();
    m_BgmSource->clip = fmt::format("Sound/BGM/{}", strName);
    m_BgmSource->Play();
}

void GameMain::SetMessageLog(std::string_view strText, LOG_TYPE type)
{
    const std::string& color = m_logcolors[type];
    m_MessageLogArray.Add(color.empty() ? std::string(strText) : SetColor(strText, color));
    // A call adds a single line, so dropping the oldest one is enough to keep the log at 20.
    if (m_MessageLogArray.Count() > kLogLength)
        m_MessageLogArray.RemoveAt(0);
    m_TextUpdateFlg = true;
}
