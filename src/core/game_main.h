#pragma once

#include "core/dun_shop_data.h"
#include "core/menu_button_data.h"
#include "core/message_data.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class AdventureData;
class AudioSource;
class Camera;
class CardData;
class ClearData;
class CreateDrugData;
class CreateFoodData;
class DungeonData;
class EnemyData;
class EquipeTypeData;
class FriendData;
class GameDisp;
class Image;
class ItemData;
class Job;
class LegendData;
class MapData;
class OptionData;
class PlayerData;
class SkillData;
class SkillTagData;
class TrapData;
class UnitData;

// The game's shared state, in statics that outlive the scenes, and the main scene's controller.
class GameMain : public Component {
public:
    static constexpr int C_MODE_MENU = 0;
    static constexpr int C_MODE_DUNGEON = 1;
    static constexpr int C_MODE_DGNMENU = 2; // a town menu opened from inside a run
    static constexpr int C_MODE_CHANGE = 3;

    static constexpr int C_MENU_DISP_DGN = 0;
    static constexpr int C_MENU_DISP_CHR = 1;
    static constexpr int C_MENU_DISP_ITM = 2;
    static constexpr int C_MENU_DISP_CLN = 3;
    static constexpr int C_MENU_DISP_OTH = 4;
    static constexpr int C_MENU_NUM = 5;
    static constexpr int kDefaultPage = -1;

    static constexpr int C_DISP_W = 800;
    static constexpr int C_DISP_H = 1280;
    static constexpr int C_FRAME_RATE = 30;
    static constexpr int C_CELL_WIDTH = 50;
    static constexpr int C_CELL_HEIGHT = 65;
    static constexpr int C_MINI_CELL_WIDTH = 3;
    static constexpr int C_MINI_CELL_HEIGHT = 4;

    static constexpr int C_EQUIPE_NUM = 7;
    static constexpr int C_SKILL_NUM = 8;
    static constexpr int C_BNK_ITEM_NUM = 100;
    static constexpr int C_TAIM_NUM = 15; // pets that the player can keep
    static constexpr float C_EXP_CALC_VALUE = 1.0f;
    static constexpr int C_VERSION_CODE = 100;

    static constexpr const char* C_SE_MENUSELECT = "system23";
    static constexpr const char* C_SE_ITEMUSE = "onepoint09";
    static constexpr const char* C_SE_THROW = "Slide01";
    static constexpr const char* C_SE_ATTACKHIT = "battle17";
    static constexpr const char* C_SE_MYBUFF = "magical30";
    static constexpr const char* C_SE_DEBUFF = "magical29";
    static constexpr const char* C_SE_HEAL = "magical01";
    static constexpr const char* C_SE_BARIER = "retro07";
    static constexpr const char* C_SE_SKILL = "Flash01";
    static constexpr const char* C_SE_ARROW = "Slide01";
    static constexpr const char* C_SE_SHOT = "gun002";
    static constexpr const char* C_SE_FOOTITEM = "onepoint07";
    static constexpr const char* C_SE_LEVELUP = "jingle05";
    static constexpr const char* C_SE_LEVELDOWN = "magical28";
    static constexpr const char* C_SE_EXPLODE = "explosion05";
    static constexpr const char* C_SE_STAIRS = "stairs";
    static constexpr const char* C_SE_CASH = "Cash01";
    static constexpr const char* kTownMusic = "town22";

    enum LOG_TYPE { NORMAL = 0, DANGER = 3 };
    enum ITEM_SELECT { RELEASE, DRUG, COOK, BOOK, ADDTYPE, TRASH, MONSTER, ITEM_COMMON };

    void Start() override;
    void Update() override;

    // Shorthands

    static Ref<UnitData> PlayerUnit();
    // At 0 HP or less: the fall plays, then the death dialog or a revival follows. Nothing else is for the player.
    static bool PlayerHasFallen();
    // The current floor.
    static Ref<MapData> Map();
    // The floor view; empty in town.
    static Handle<GameDisp> View();
    // Draws in [0, 100): true when that is below `percent`.
    static bool Roll(int percent) { return rnd.Next(0, 100) < percent; }
    // The twelve pictures of a portrait.
    static const List<Sprite>& PortraitSheet(int portrait);

    // The town's menus

    // Takes effect with the next frame; of several requests the last counts.
    static void RequestPage(int menu, int page = kDefaultPage);
    static void ChangeDisp();
    static void CreateMenu();
    static void SetReturnButton(bool bDisp);
    static void SetDungeonImage(Handle<Object> obj, int no);

    // Text, sound and the message log

    static std::string SetColor(std::string_view strText, std::string_view color);
    static std::string SetColor_Damage(std::int64_t value);
    static std::string SetColor_Down(std::int64_t value);
    static std::string SetColor_Heal(std::int64_t value);
    static std::string SetColor_Up(std::int64_t value);
    static const std::string& GetItemDivName(const ItemData& itmData);
    static void PlaySe(std::string_view strName);
    static void ChangeBgm(std::string_view strName);
    static void SetMessageLog(std::string_view strText, LOG_TYPE type = NORMAL);

    // Popups

    static void AlertDisp(int id, std::string_view strTitle, std::string_view strMessage);
    static void SelectMessageDisp(ITEM_SELECT nDispType, Ref<SkillData> skill = nullptr, Ref<ItemData> item = nullptr,
                                  std::optional<List<Ref<ItemData>>> array = std::nullopt);
    static void EquipeDetailDisp(Ref<ItemData> item);
    static void PetMonsterDisp(Ref<FriendData> clsData, bool initFlg);
    static void ItemDetailDisp(Ref<ItemData> item); // an equipment's card, or the pet an item holds

    // The floor view and its HUD (play/)

    static void CreateDungeonPrefab();
    static void CreateControlPanel();
    static void ExecOption();
    static void CreateSkillPanel(Handle<Object> parent, const List<int>& skillArray);
    static void SetSkillButton(Handle<Object> obj, Ref<SkillData> skill);
    static void SetFloorName();
    static bool TwitterOpen(const std::string& strText, const std::string& strTag);

    // The screen, and aids for developers

    static void CameraUpdate();
    static void DebugLog(std::string_view strString);
    // Puts an item with up to three traits (-1: none) into the bag, however full that is.
    static void DebugItemCreate(int nId, int nUpgrade, int type0, int type1, int type2);

    // Mode and page

    static inline int m_gameMode = C_MODE_MENU;
    static inline int m_dispMode = 0;       // the menu shown
    static inline int m_dispSubMode = 0;    // and its page
    static inline int m_changeDispMode = 0; // the menu asked for
    static inline int m_changeDispSub = 0;  // and its page
    static inline int m_BeforeMode = 0;
    static inline int m_BeforePage = 0;
    static inline const Array<int> m_SubPageNum{1, 8, 5, 6, 5};
    static inline const Array<std::string> m_MenuName{"Dungeon", "Character", "Item", "Collection", "Other"};

    // What is saved

    static inline Ref<PlayerData> m_PlayerData;
    static inline Ref<OptionData> m_OptionData;
    static inline List<Ref<ClearData>> m_ClearData;
    static inline Ref<AdventureData> m_AdvInf; // kept from one run until the next

    // Master tables: filled once by the loading screen, and only read afterwards

    static inline Array<List<MenuButtonData>> m_MenuButtonDataArray; // by menu
    static inline OrderedMap<Ref<SkillData>> m_SkillMaster_dic;
    static inline OrderedMap<Ref<Job>> m_JobMaster_dic;
    static inline List<Ref<ItemData>> m_ItemMaster;
    static inline List<MessageData> m_MessageMaster;
    static inline OrderedMap<Ref<EnemyData>> m_EnemyMaster_dic;
    static inline List<Ref<TrapData>> m_TrapMaster;
    static inline List<Ref<LegendData>> m_LegendMaster;
    static inline List<Ref<CreateDrugData>> m_DrugMaster;
    static inline List<Ref<CreateFoodData>> m_FoodMaster;
    static inline List<Ref<EquipeTypeData>> m_EquipeTypeMaster;
    static inline List<Ref<ItemData>> m_ShopMaster;
    static inline List<Ref<CardData>> m_CardMaster;
    static inline List<Ref<SkillTagData>> m_SkillTagMaster;
    static inline List<Ref<DungeonData>> m_DungeonMaster;
    static inline List<DunShopData> m_DunShopMaster;
    static inline List<List<Sprite>> m_MapChipArray; // by chip set, then cell code

    // Fixed tables

    static const Array<std::string> m_logcolors;      // by LOG_TYPE
    static const Array<std::string> m_ItemDivText;    // item categories
    static const Array<std::string> m_ItemSubDivText; // kinds of consumables
    static const List<std::string> m_UnreadyString;   // words for unidentified items
    static const Array<int> m_ChangeItemTable_box;    // what the converting box can give
    static const Array<int> m_ExpTable;               // by level: the total experience to exceed for the next
    static const Array<Array<int>> m_JobExpTable;     // by Job::m_nJobNo, then job level

    // The log, the alerts and the generator

    static inline List<std::string> m_MessageLogArray; // oldest first
    static inline bool m_TextUpdateFlg = false;
    static inline List<MessageData> m_arrDispMessage; // alerts that wait their turn
    static inline Handle<Object> m_DispAlertObject;   // the alert or detail popup opened last
    static inline Random rnd{0};                      // every random decision of the rules

    // Objects of the main scene

    static inline Handle<Object> m_ReturnButton;
    static inline Handle<Object> m_MainCamera;
    static inline Handle<Camera> m_CameraCompornent;
    static inline Handle<AudioSource> m_BgmSource;
    static inline Handle<AudioSource> m_SeSource;
    static inline Handle<Object> m_objMenuBase;
    static inline Handle<Object> m_MenuBack;
    static inline Handle<Image> m_LeftMenuHed;
    static inline Handle<Image> m_RightMenuHed;
    static inline Array<Handle<Object>> m_MenuArray;             // the roots, by menu
    static inline Array<List<Handle<Object>>> m_MenuSubArray;    // their pages
    static inline Array<List<Handle<Object>>> m_MenuButtonArray; // the buttons of their first pages
    static inline Array<Handle<Object>> m_UnderButton;           // the tabs
    static inline Handle<Object> m_UnderPanel;
    static inline Handle<Object> m_MessageObject; // the layer of popups
    static inline Handle<Object> m_FallShield;    // under it, over everything else while the player lies fallen
    static inline Handle<Object> m_ItemSelectMessage;
    static inline Handle<Object> m_ResultPanel; // the parent of the result screen
    static inline Handle<Object> m_InformationObject;

    static inline Handle<Object> m_GameCanvas;
    static inline Handle<Object> m_GameDispObject;
    static inline Handle<Object> m_GameObjectMask;
    static inline Handle<Object> m_GameObjectBase;
    static inline Handle<Object> m_GameDispMask;
    static inline Handle<Object> m_MapCanvas;
    static inline Handle<Object> m_MapPanel;
    static inline Handle<Object> m_ControlCanvas;
    static inline Handle<Object> m_ControlPanel;
    static inline Handle<Object> m_DungeonMenuButton;
    static inline Handle<Object> m_DSkillPanel;
    static inline Handle<Object> m_DSkillAddButtons;
    static inline Handle<Object> m_SkillTargetPanel;
    static inline Handle<Object> m_FootCommand;
    static inline Handle<Object> m_FriendPanel;
    static inline Handle<Object> m_CardPanel;
    static inline Handle<Object> m_MessageLogPanel;
    static inline Handle<Object> m_MessageLogText;
};
