/*
 * Builds the pages of the character menu and passes each frame to the one being shown. Start
 * creates the layouts under the page objects that GameMain holds, and keeps handles to the parts
 * that other methods fill. Update picks the page by GameMain::m_dispSubMode and calls its method;
 * the job and deck pages are first reset when info::Reveal reports true for their panel.
 */
#include "menus/character/menu_character.h"

#include "core/game_main.h"
#include "core/job.h"
#include "engine/base/restart.h"
#include "engine/scene/registry.h"
#include "engine/ui/scroll_view.h"
#include "menus/widgets/info_panel.h"
#include "units/unit_data.h"

namespace {

const auto registered = Register<MenuCharacter>("MenuCharacter");
// The array is static and outlives the menu, so it is emptied on a restart; otherwise it would
// keep handles to the earlier run's buttons.
const OnRestart reset{[] { MenuCharacter::m_ImgeButtonArray.Clear(); }};

} // namespace

Handle<MenuCharacter> MenuCharacter::Instance()
{
    return GameMain::m_MenuArray[GameMain::C_MENU_DISP_CHR]->Get<MenuCharacter>();
}

void MenuCharacter::Start()
{
    // Has to come before the first call of build, which looks up the parent page in m_objPage.
    m_objPage = GameMain::m_MenuSubArray[GameMain::C_MENU_DISP_CHR];
    const auto build = [this](int page, const std::string& layout, std::string_view name = {}) {
        return Instantiate("Prefab/Menu/Character/" + layout, m_objPage[page], name);
    };

    const Handle<Object> status = build(C_SUB_PAGE_STS, "CharacterStatus");
    m_ButtonJob = status->Find("CRJobPanel/Button");
    m_ButtonSkill = status->Find("CRStSkillPanel/CRSkillLabel/Button");

    m_InfJob = info::Create("Prefab/Information/JobInformation");
    build(C_SUB_PAGE_JOB, "CharacterJobChange", "CharacterJob");
    build(C_SUB_PAGE_JOB_DTL, "JobDetail");

    m_EquipeSkillPanel =
        build(C_SUB_PAGE_SKL, "CharacterSkillChange", "CharacterSkillChange")->Find("CRSCEquipePanel/Panel");
    m_SkillDrapDown = build(C_SUB_PAGE_SKL_SLT, "CharacterSkillSelect", "CharacterSkillSelect")->Find("Dropdown");
    SkillSelectDispInit();

    build(C_SUB_PAGE_IMG, "CharacterImageChange");

    m_InfCard = info::Create("Prefab/Information/CardInformation");
    const Handle<Object> deck = build(C_SUB_PAGE_DEK, "CharacterDeck", "CharacterDeck");
    m_DeckCardPanel = deck->Find("DeckPanel/Panel");
    m_WaitCardPanel = deck->Find("WaitCardPanel/Panel");

    // Pages 1 to 6 are hidden once their parts have been looked up; the base page, 0, is not
    // touched.
    for (int page = C_SUB_PAGE_STS; page <= C_SUB_PAGE_DEK; ++page)
        m_objPage[page]->SetActive(false);
}

void MenuCharacter::Update()
{
    const int page = GameMain::m_dispSubMode;
    Owner()->Find("CharacterCanvas/CharacterMaskPanel")->Get<ScrollView>()->elastic = m_bScrollDisp[page];

    // The base page has no case, so nothing is redrawn for it here.
    switch (page) {
    case C_SUB_PAGE_STS: return UpdateStatus();
    case C_SUB_PAGE_JOB:
        // Puts the selection back on the player's current job before UpdateJob draws, so the panel
        // opens on that job and not on the one last tapped.
        if (info::Reveal(m_InfJob))
            m_InfJobIndex = GameMain::PlayerUnit()->m_clsJob->m_nJobId;
        return UpdateJob();
    case C_SUB_PAGE_SKL: return UpdateSkill();
    case C_SUB_PAGE_IMG: return UpdateImageChange();
    case C_SUB_PAGE_JOB_DTL: return UpdateJobDetail();
    case C_SUB_PAGE_DEK:
        // Has UpdateDeck build both lists again. m_InfCardIndex is kept, so the card selected
        // earlier is still in the panel.
        if (info::Reveal(m_InfCard))
            m_CreateCardButton = false;
        return UpdateDeck();
    case C_SUB_PAGE_SKL_SLT: return UpdateSkillSelect();
    }
}
