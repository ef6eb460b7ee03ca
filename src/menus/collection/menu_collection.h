#pragma once

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "menus/widgets/entry_list.h"

class EnemyData;

// The menu that records what the player has met. A page is built when it is first shown; whoever
// adds to a record sets the page's update flag.
class MenuCollection : public Component {
public:
    using Entries = List<Handle<Object>>;

    static constexpr int C_SUB_PAGE_BAS = 0;
    static constexpr int C_SUB_PAGE_ITM = 1;
    static constexpr int C_SUB_PAGE_MNS = 2;
    static constexpr int C_SUB_PAGE_DRG = 3;
    static constexpr int C_SUB_PAGE_COC = 4;
    static constexpr int C_SUB_PAGE_LGD = 5; // legends: the achievements

    static constexpr int kNoSelection = -1;
    static constexpr int kFirstUnlistedMonster = 1000;

    static constexpr Color m_ColorOff = Color::Grey(0.75f);
    static constexpr Color m_ColorOn = entries::kOn;
    static constexpr Color m_ColorClear = kWhite.WithAlpha(0);

    static Handle<MenuCollection> Instance();

    void Start() override;
    void Update() override;

    void UpdateItem();
    void UpdateMonster();
    void UpdateDrug();
    void UpdateCook();
    void UpdateLegend();

    static inline const Array<bool> m_bScrollDisp{true, false, false, false, false, false}; // elastic

    Entries m_objPage;

    // The page has yet to be built.
    bool m_ItemIniFlg = true;
    bool m_MonsterIniFlg = true;
    bool m_DrugIniFlg = true;
    bool m_CookIniFlg = true;
    bool m_LegendIniFlg = true;

    // Its record may have grown.
    bool m_ItemUpdateFlg = true;
    bool m_MonsterUpdateFlg = true;
    bool m_DrugUpdateFlg = true;
    bool m_CookUpdateFlg = true;
    bool m_LegendUpdateFlg = true;

    // The chosen entries: ids, and rows for the recipes.
    int m_InfItemIndex = kNoSelection;
    int m_InfMonsterIndex = kNoSelection;
    int m_InfDrugIndex = kNoSelection;
    int m_InfCookIndex = kNoSelection;
    int m_InfLegendIndex = kNoSelection;

    Handle<Object> m_InfItem;
    Handle<Object> m_InfMonster;
    Handle<Object> m_InfDrug;
    Handle<Object> m_InfCook;
    Handle<Object> m_InfLegend;

    // In master order.
    Entries m_ICButton;
    OrderedMap<Handle<Object>> m_MCButton; // by unit id
    Entries m_DrugButton;
    Entries m_CookButton;
    Entries m_LCButton;

    // The records as the entries show them.
    List<int> m_ICBArray;
    List<int> m_MCBArray;
    List<int> m_LCBArray;
    Array<bool> m_DrugFlg;
    Array<Array<bool>> m_CookFlg;

private:
    static Sprite PictureOf(const EnemyData& enemy);

    void ShowItemInformation() const;
    void ShowMonsterInformation() const;
    void ShowDrugInformation() const;
    void ShowCookInformation() const;
    void ShowLegendInformation() const;
};
