/*
 * Builds the menu of dungeons the player may enter and opens the description of the one that is
 * tapped. Setting m_CreateButtonFlg asks for a rebuild, which Update carries out over one or two
 * frames. DungeonInit walks the master data, skips what is still closed, and fills one button for
 * each remaining dungeon. The button keeps the dungeon's id, and its handler passes that id to
 * DungeonMessage once no other message is open and the deck is accepted.
 */
#include "menus/dungeon/menu_dungeon.h"

#include "actions/skill_data.h"
#include "core/clear_data.h"
#include "core/dungeon_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/popups.h"
#include "core/text_edit.h"
#include "engine/scene/collider.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "menus/button_event.h"
#include "menus/clear_rank_panel.h"
#include "menus/dungeon/dungeon_message.h"
#include "menus/widgets/entry_list.h"
#include "units/unit_data.h"

#include <fmt/core.h>

namespace {

const auto registeredMenu = Register<MenuDungeon>("MenuDungeon").Field("objButton", &MenuDungeon::objButton);
const auto registeredButton = Register<DungeonButton>("DungeonButton")
                                  .Field("objMessage", &DungeonButton::objMessage)
                                  .Handler("ButtonSelect", &DungeonButton::ButtonSelect);

constexpr int kButtonPitch = 144;
constexpr int kHardestLimit = 8; // of DungeonData::m_nLimit

// Progress equal to the dungeon's own is enough: a dungeon at 3 opens when the player reaches 3.
// One whose old flag is 1 also needs the player's m_OldDungeon to be other than 0.
bool IsOpen(const DungeonData& dungeon)
{
    const PlayerData& player = *GameMain::m_PlayerData;
    return dungeon.m_Progress <= player.m_Progress && (dungeon.m_nOldDungeonFlg != 1 || player.m_OldDungeon != 0);
}

// The two objects are layers of one label, so both must get the same text.
void SetShadowedText(Handle<Object> button, const std::string& name, std::string_view text)
{
    TextEdit::SetGuiText(button, name + "_before", text);
    TextEdit::SetGuiText(button, name + "_back", text);
}

// Both conditions must hold: an oversized deck matters only if C_NO_DECK is among the unit's skill
// numbers. A deck of exactly m_DeckMax cards passes.
bool DeckIsTooLarge()
{
    const PlayerData& player = *GameMain::m_PlayerData;
    return player.m_BaseDeckArray.Count() > player.m_DeckMax &&
           player.m_PlayerUnit->m_arrSkillNo.Contains(SkillData::C_NO_DECK);
}

} // namespace

// The old buttons go on one frame and the new ones come on the next.
void MenuDungeon::Update()
{
    if (!m_CreateButtonFlg)
        return;
    // The flag stays set on this return, so the next Update finds the array empty and builds the
    // buttons.
    if (!arrButon.Empty())
        return entries::Clear(arrButon);
    DungeonInit();
    m_CreateButtonFlg = false;
}

void MenuDungeon::DungeonInit()
{
    const Handle<Object> list = Owner()->Find("DungeonPanel_000");
    // The height follows the whole master, closed dungeons included: 5 entries give 720. The width
    // is kept.
    list->SetSize({list->Size().x, static_cast<float>(kButtonPitch * GameMain::m_DungeonMaster.Count())});

    for (const Ref<DungeonData>& dungeon : GameMain::m_DungeonMaster) {
        if (!IsOpen(*dungeon))
            continue;
        // The number counts the buttons made so far, not the master rows. If the second of three
        // dungeons is closed, the others are named _000 and _001.
        const Handle<Object> button =
            entries::Add(arrButon, objButton.path, list, fmt::format("DungeonMenuButton_{:03}", arrButon.Count()));
        // Each button is put in front of the earlier ones, so masters A, B, C end up as the
        // siblings C, B, A.
        button->SetSiblingIndex(0);
        FillButton(button, *dungeon);
    }
    // The scrollbar is optional; if it exists, a rebuild sets it back to 0.
    if (const Handle<Object> bar = Owner()->Find("DungeonCanvas/Scrollbar"))
        bar->Get<Scrollbar>()->SetValue(0);
}

void MenuDungeon::FillButton(Handle<Object> button, const DungeonData& dungeon) const
{
    SetShadowedText(button, "DungeonName", dungeon.m_strDungeonName);
    SetShadowedText(button, "DifValue", dungeon.m_strDifficult);
    SetShadowedText(button, "FloorValue", dungeon.m_strFloor);
    button->Find("ClearRank")->Get<ClearRankPanel>()->Show(ClearData::GetFromMaster(dungeon.m_nDungeonId)->nMission);
    // A dungeon without limits keeps the sprite of its template. The comparison is with the whole
    // value, so 8 gives red and 9, which also contains that bit, gives blue.
    if (dungeon.m_nLimit != 0)
        button->Get<Image>()->SetSprite(Sprite::Load(dungeon.m_nLimit == kHardestLimit
                                                         ? "image/System/UI/common_btn_color_red"
                                                         : "image/System/UI/common_btn_color_blue"));
    GameMain::SetDungeonImage(button->Find("backgroundmask/Image"), dungeon.m_nMapImage);

    // This is the dungeon's id and not its place in the list, because Describe looks it up in the
    // master.
    button->Get<DungeonButton>()->nButtonId = dungeon.m_nDungeonId;
    button->Get<ButtonEvent>()->m_BaseCollider = Owner()->Find("DungeonMaskPanel")->Get<BoxCollider>();
}

void DungeonButton::ButtonSelect()
{
    // An open message blocks further taps until it switches the message object off, so two dialogs
    // cannot be stacked from this list.
    if (GameMain::m_MessageObject->IsActive())
        return;
    // The deck is tested before the dialog appears, and ButtonSelect_Yes does not test it again.
    if (DeckIsTooLarge())
        return MessageData(0, "デッキ上限超過", "デッキに設定されたカードの枚数が上限を超えているため出発できません")
            .DispMessage();

    // Describe must follow at once, as it gives the new dialog both its texts and the id its
    // buttons work with.
    popups::Show(objMessage.path, "DungeonMessage")->Get<DungeonMessage>()->Describe(nButtonId);
    GameMain::PlaySe(GameMain::C_SE_MENUSELECT);
}
