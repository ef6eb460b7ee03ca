/*
 * Sets up the main scene and decides whether the player starts in the town or back in a run. Start
 * first makes sure that the master tables exist, then loads the saves, binds the scene's objects
 * to the static handles of GameMain, and builds menus, dungeon panels and portrait buttons on top
 * of them. The order matters: the portraits read the loaded player, CreateMenu fills the pages
 * that BindMenus collects, and a saved run is resumed after all of this.
 */
#include "core/game_main.h"

#include "core/option_data.h"
#include "core/player_data.h"
#include "core/save_class.h"
#include "core/startup/saved_game.h"
#include "engine/application.h"
#include "engine/resources/audio_source.h"
#include "engine/resources/template.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/character/menu_character.h"
#include "menus/dungeon/menu_dungeon.h"
#include "menus/extra_button.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace {

using scene::Require;

constexpr Color kUnchosenPortrait = Color::Grey(0.5f, 0.5f);

Handle<Object> Hidden(std::string_view name)
{
    const Handle<Object> object = Require(name);
    object->SetActive(false);
    return object;
}

void BindFrame()
{
    GameMain::m_ReturnButton = Require("ReturnButton");
    // Off until ChangeDisp sets it to suit the page shown.
    GameMain::m_ReturnButton->Get<Button>()->SetInteractable(false);
    GameMain::m_MainCamera = Require("Main Camera");
    GameMain::m_CameraCompornent = GameMain::m_MainCamera->Get<Camera>();
    GameMain::m_BgmSource = Require("BgmSource")->Get<AudioSource>();
    GameMain::m_SeSource = Require("SeSource")->Get<AudioSource>();
    GameMain::m_objMenuBase = Require("WorkSpace");
    GameMain::m_MenuBack = Require("WorkCanvas");
    GameMain::m_LeftMenuHed = Require("HedLeft")->Get<Image>();
    GameMain::m_RightMenuHed = Require("HedRight")->Get<Image>();
    GameMain::m_MessageObject = Hidden("MessageCanvas");
    GameMain::m_FallShield = Hidden("FallShield");
    GameMain::m_GameCanvas = Hidden("GameCanvas");
    GameMain::m_ResultPanel = Require("WorkMaskPanel");
    GameMain::m_InformationObject = Hidden("InformationCanvas");
    GameMain::m_UnderPanel = Require("MenuFoot");
    Instantiate("Prefab/UI/MainScrollbar");
}

void BindMenus()
{
    // Both arrays get a slot for each menu, which the loop below fills, so a menu number serves as
    // the index.
    GameMain::m_MenuArray = GameMain::m_UnderButton = Array<Handle<Object>>(GameMain::C_MENU_NUM);
    GameMain::m_MenuSubArray = Array<List<Handle<Object>>>(GameMain::C_MENU_NUM);
    for (int menu = 0; menu < GameMain::C_MENU_NUM; ++menu) {
        const std::string& name = GameMain::m_MenuName[menu];
        GameMain::m_MenuArray[menu] = Require(name + "Menu");
        GameMain::m_UnderButton[menu] = Require("Under" + name);
        // m_SubPageNum is an upper limit. A page that the scene lacks is skipped and the later
        // ones move up: with only 000 and 002 present, 002 gets index 1.
        for (int number = 0; number < GameMain::m_SubPageNum[menu]; ++number)
            if (const Handle<Object> page = scene::Find(fmt::format("{}Panel_{:03}", name, number)))
                GameMain::m_MenuSubArray[menu].Add(page);
    }
}

void CreateHud()
{
    const Handle<Object> parent = Require("ControlMaskPanel");
    const auto create = [&](std::string_view path, std::string_view name) {
        return Instantiate(fmt::format("Prefab/DungeonUI/{}", path), parent, name);
    };
    GameMain::m_DungeonMenuButton = create("DungeonMenuButton", {});
    create("FloorDataPanel", "FloorDataPanel");
    GameMain::m_DSkillPanel = create("DungeonSkillPanel", "DungeonSkillPanel");
    GameMain::m_FootCommand = create("FootCommand", "FootCommand");
    GameMain::m_FriendPanel = create("FriendDisp", "FriendDisp");
    GameMain::m_CardPanel = create("HandCard", "HandCard");
    GameMain::m_MessageLogPanel = create("MessageLog", "MessageLogBase");

    GameMain::m_MessageLogText = Require("MessageLogText");
    // The log and the map panel are static and outlive a scene, so what an earlier visit left in
    // them is cleared here.
    GameMain::m_TextUpdateFlg = false;
    GameMain::m_MessageLogArray.Clear();
    GameMain::m_ControlCanvas = Hidden("ControlCanvas");
    GameMain::m_MapCanvas = Hidden("MapCanvas");
    GameMain::m_MapPanel = nullptr;
    GameMain::ExecOption();
}

// They wait, hidden, until the portrait page is first opened.
void CreatePortraitButtons()
{
    // Needs a loaded player.
    const int chosen = GameMain::PlayerUnit()->m_nImageIndex;
    const Handle<Object> parking = Require("TempWorkSpace");
    MenuCharacter::m_ImgeButtonArray.Clear();
    for (int portrait = 0; portrait < PlayerData::kPortraitCount; ++portrait) {
        const Handle<Object> button =
            Instantiate("Prefab/ImageChangeButton", parking, fmt::format("ImageChangeButton_{:03}", portrait));
        // Each portrait sheet must hold at least two sprites, as the button shows the second.
        button->Get<Image>()->SetSprite(GameMain::PortraitSheet(portrait)[1]);
        // The chosen portrait keeps the prefab's colour, which sets it apart from the greyed
        // others.
        if (portrait != chosen)
            button->Get<Image>()->SetColor(kUnchosenPortrait);
        button->SetActive(false);
        // The id equals the button's index in m_ImgeButtonArray, so either one names the portrait.
        button->Get<ExtraButton>()->m_nButtonId = portrait;
        MenuCharacter::m_ImgeButtonArray.Add(button);
    }
    // The menu starts from the same index as the one button left uncoloured. m_MenuArray must
    // already be bound.
    GameMain::m_MenuArray[GameMain::C_MENU_DISP_CHR]->Get<MenuCharacter>()->m_ImageIndex = chosen;
}

// The exchange stores the current code and hands back the old one in a single step. The file is
// written only if they differ, so the next start with the same code leaves it alone.
void StampOptions(OptionData& options)
{
    if (std::exchange(options.m_VersionCode, GameMain::C_VERSION_CODE) != GameMain::C_VERSION_CODE)
        SaveClass::OptionSave();
}

} // namespace

void GameMain::Start()
{
    Application::SetFullScreen(false);
    // The button table is the first to be built, and the loading screen moves on only after going
    // through the whole list, so this one test stands for all tables.
    if (m_MenuButtonDataArray.Empty()) {
        // Nothing below this object can run without the master tables.
        Owner()->SetActive(false);
        return scene::Load("loading");
    }
    Application::SetTargetFrameRate(C_FRAME_RATE);

    // The player, options and records are read before any object is bound or created, because the
    // later steps use them.
    saved_game::LoadPlayer();
    m_OptionData = SaveClass::OptionLoad();
    saved_game::LoadRecords();
    // The mode is static and may still be that of an earlier run; ResumeRun changes it again if a
    // run goes on.
    m_gameMode = C_MODE_MENU;
    PlayerUnit()->PlayerStatusInit();

    // Not the menu that CreateMenu asks for, so that the first frame makes a full change of menu.
    m_dispMode = C_MENU_DISP_CHR;
    BindFrame();
    BindMenus();
    CreateMenu();
    m_MenuArray[C_MENU_DISP_DGN]->Get<MenuDungeon>()->DungeonInit();
    CreateHud();
    CreatePortraitButtons();
    StampOptions(*m_OptionData);

    // Comes last because a resumed run replaces m_PlayerData with its own player, while the steps
    // above work with the one from the save. The town music starts only if no run was resumed.
    if (!saved_game::ResumeRun())
        ChangeBgm(kTownMusic);
}
