#pragma once

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "menus/widgets/entry_list.h"

#include <string>
#include <string_view>

class SkillData;

// The character menu. It builds its pages when it starts, and redraws the shown one every frame.
class MenuCharacter : public Component {
public:
    using Entries = List<Handle<Object>>;

    static constexpr int C_SUB_PAGE_BAS = 0;
    static constexpr int C_SUB_PAGE_STS = 1;
    static constexpr int C_SUB_PAGE_JOB = 2;
    static constexpr int C_SUB_PAGE_SKL = 3;
    static constexpr int C_SUB_PAGE_IMG = 4;
    static constexpr int C_SUB_PAGE_JOB_DTL = 5;
    static constexpr int C_SUB_PAGE_DEK = 6;
    static constexpr int C_SUB_PAGE_SKL_SLT = 7;
    static constexpr int C_SUB_PAGE_PET = 4; // the pets' row of the base page; they have no page

    static constexpr int kNoSelection = -1; // of a job or a skill

    // Which list a card's entry is in.
    static constexpr int kInDeck = 0;
    static constexpr int kCandidate = 1;

    static constexpr Color m_ColorOff = entries::kOff;
    static constexpr Color m_ColorOn = entries::kOn;

    static Handle<MenuCharacter> Instance();

    void Start() override;
    void Update() override;

    // Status and portrait

    void UpdateStatus();
    void UpdateImageChange();
    void ChoosePortrait(int portrait);

    // Jobs

    void UpdateJob();
    void UpdateJobDetail();
    // To the job of m_InfJobIndex.
    void ChangeJob();
    // The list is built anew when its page is next shown.
    void DiscardJobList();

    // Skills

    void UpdateSkill();
    void UpdateSkillSelect();
    void SkilEquipe(int nSkillID);
    // False when the skill stays, or was not equipped.
    bool SkilRelease(int nReleaseID);
    void SkilAllRelease();
    // It belongs to a mastered job, or the current job has learned it.
    static bool IsSkillOffered(int skillId);
    // Equips that place of the job on the detail page.
    void SkillSet(int nSkill);
    void SkillInitialize() { m_InfSkillIndex = kNoSelection; }

    // Has the selection list built anew.
    void SkillDispInit();
    void SkillSelectDispInit();
    void CreateWaitButton();
    void CreateEquipeButton();
    void SkilSelectAllRelease();
    // Lists those of the skills that the player may equip and the filter lets through.
    void CreateSkillButton(const List<Ref<SkillData>>& clsSkillArray, std::string_view strParent,
                           std::string_view strHedString, Entries& arrList);
    void CreateSkillButton(const SkillData& clsSkill, Handle<Object> objParent, Handle<Object> objBase,
                           std::string_view strHedString, Entries& arrList, int nDispDiv);

    // The deck

    void UpdateDeck();
    void DeckInitialize();
    void WaitCardInitialize();
    // A cardNum of -1 shows the card's limit in place of a count.
    void CreateCardButton(int nCardId, Handle<Object> objParent, std::string_view strHedString, Entries& arrList,
                          int nDispDiv, int cardNum);
    void CardButtonColor(int nIndex, int nDiv);
    void AddCard();
    void ReleaseCard();
    void AllReleaseCard();
    // Trims the deck to its limit.
    void SkillReleaseAndCardRelease();

    static inline Entries m_ImgeButtonArray; // by portrait

    static inline const Array<bool> m_bScrollDisp{true, true, false, false, false, false, false, false}; // elastic
    static inline const Array<std::string> m_strEquipeName{"CRRightValue", "CRLeftValue", "CRHeadValue", "CRBodyValue",
                                                           "CRFootValue",  "CRAcs1Value", "CRAcs2Value"};

    Entries m_objPage;

    // Whether each list has been built.
    bool m_CreateJobButton = false;
    bool m_CreateSkillButton = false;
    bool m_CreateEqSkill = false;
    bool m_CreateWtSkill = false;
    bool m_CreateImageButton = false;
    bool m_CreateCardButton = false;

    // The selections, by id.
    int m_InfJobIndex = kNoSelection;
    int m_InfSkillIndex = kNoSelection;
    int m_InfCardIndex = 0; // 0: none
    int m_ImageIndex = 0;

    Handle<Object> m_InfJob;
    Handle<Object> m_InfCard;
    Handle<Object> m_ButtonJob; // these two are hidden during a run
    Handle<Object> m_ButtonSkill;
    Handle<Object> m_SkillDrapDown;
    Handle<Object> m_EquipeSkillPanel;
    Handle<Object> m_DeckCardPanel;
    Handle<Object> m_WaitCardPanel;

    OrderedMap<Handle<Object>> m_JobButtonArray_dic;
    Entries m_EQSKLButtonArray;
    Entries m_WTSKLButtonArray;
    Entries m_DeckButtonArray;
    Entries m_CardButtonArray;

private:
    void BuildJobList();
    void ShowJobInformation() const;
    void ShowSkillInformation(Handle<Object> page) const;
    // Brings the skill's entry of the selection list up to date, and selects it.
    void RefreshSkillEntry(int skillId);
};
