#pragma once

#include "engine/scene/component.h"

#include <cstdint>

// What the templates' buttons bind their handlers to. Each screen defines and registers its own.
class ExtraButton : public Component {
public:
    static constexpr std::int64_t kNotMet = -1; // of m_lValue

    // Popups

    void MessageDestroy();
    void DispAlertMessage();
    void tutoNext();
    void DispTutorial();

    // The dungeon HUD

    void OpenMenu();
    void ControlReturn();
    void ChangeDir();
    void MapDisp();
    void SkillDisp();
    void FootDisp();
    void FootCommandDisp();
    void FriendDisp();
    void CardDisp();
    void ArrowExecute();
    void FootCommand_Get();
    void FootCommand_Use();
    void FootCommand_Throw();
    void FootCommand_Detail();

    // The questions that a floor asks

    void StairsYes();
    void StairsNo();
    void FallOk();
    void ContinueYes();
    void ContinueNo();
    void ReturnYes();
    void ReturnNo();
    void DeathReturn();
    void DeathCm();
    void SurrenderYes();
    void SurrenderNo();

    // The dungeon dialog's lists and records

    void DungeonMonsterListButton();
    void DungeonItemListButton();
    void DungeonRecordCloseButton();

    // Status, name and portrait

    void NameChangeButtonSelect();
    void NameChangeButton_YES();
    void NameChangeButton_No();
    void StatusEquipeDetailDisp(int nIndex);
    void DispStatusDetail();
    void ImageChangeButton();
    void ImageButton();

    // Jobs and skills

    void JobChangeButton();
    void JobChangeButton_YES();
    void JobChangeButton_Detail();
    void JobChangeButton_Return();
    void JobSkillSet();
    void SkillEquipe();
    void SkillRelease();
    void SkillAllRelease();
    void MoveSkillPage();
    void MoveSkillSelectPage();

    // The deck

    void AddCard();
    void ReleaseCard();
    void AllReleaseCard();
    void SpecialCard();

    // Pets

    void MonsterSelect_Select();
    void MonsterSelect_YES();
    void MonsterSelect_NO();
    void PetReleaseYes();
    void PetReleaseNo();
    void PetNameChangeOpen() {}
    void MonsNameChangeButton_YES();
    void MonsNameChangeButton_No();

    // The bag

    // Moves a bag entry to another position.
    static void BagItemOneSort(int from, int to);
    void BagItemSelect();
    void EquipeItemSelect();
    void BagItemUse();
    void BagItemEquipe();
    void BagItemRelease();
    void BagToBank();
    void BagToSel();
    void BagItemTrash();
    void BagItemThrow();
    void OpenBagEquipeDetail();
    void BagItemSort();
    void BagBagSortMode();
    void MoveEquipe();

    // Bank, shop and upgrades

    void BankItemSelect();
    void BankItem();
    void BankAllItem();
    void GetBankItem();
    void BankToSel();
    void OpenBankEquipeDetail();
    void BankItemSort();
    void OpenBankMessage();
    void ShopItemSelect();
    void ShopToBuy();
    void ShopToSel();
    void ShopToAllSel();
    void OpenShopEquipeDetail();
    void MoveUpgradeFromBag();
    void MoveUpgradeFromBank();
    void UpgradeExecute();

    // The item-select dialogs

    void Break_Select();
    void Break_YES();
    void Break_NO();
    void Break_Detail();
    void CreateDrug_Select();
    void CreateDrug_YES();
    void CreateDrug_NO();
    void CreateFood_Select();
    void CreateFood_YES();
    void CreateFood_NO();
    void CreateBook_Select();
    void CreateBook_YES();
    void CreateBook_NO();
    void AddType_Select();
    void AddType_YES();
    void AddType_NO();
    void AddType_Detail();
    void ChangeItem_Select();
    void ChangeItem_YES();
    void ChangeItem_NO();
    void ChangeItem_Detail();
    void Item_Common_Select();
    void Item_Common_YES();
    void Item_Common_NO();

    // The collection

    void ICButtonSelect();
    void MCButtonSelect();
    void DrugButtonSelect();
    void CoocButtonSelect();
    void LCButtonSelect();

    // Options

    void ChangeMoveSpeed();
    void ChangeItemOnMotion();
    void ChangeGridDisp();
    void ChangeSpeedDefault() {}
    void ControlCheck();
    void OptionDlete();

    // The layout editors

    void ControlSettingOpen();
    void ControlButtonSettingOpen();
    void ControlSelectButton();
    void UISettingOpen();
    void UIPosSet();
    void UIMove();
    void UIInitialize();

    int m_nButtonId = 0;       // a list index or an id
    int m_nSubInf = 0;         // a button's position, or an option's value
    std::int64_t m_lValue = 0; // a pet's id, or kNotMet
};
