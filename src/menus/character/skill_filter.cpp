/*
 * Runs the drop-down that filters the skill selection list. Pressing it opens a popup that is told
 * the current choice and which drop-down it serves, and the popup builds its entries in Start.
 * Picking an entry writes the choice back to the drop-down, closes the popup and rebuilds the
 * list, which then puts its skills to Admits.
 */
#include "menus/character/skill_filter.h"

#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/popups.h"
#include "core/skill_tag_data.h"
#include "engine/scene/collider.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/button_event.h"
#include "menus/character/menu_character.h"

#include <fmt/core.h>

namespace {

const auto registeredBase = Register<DropDown_Base>("DropDown_Base")
                                .Field("m_View", &DropDown_Base::m_View)
                                .Field("m_Text", &DropDown_Base::m_Text)
                                .Field("m_dispString", &DropDown_Base::m_dispString)
                                .Handler("ButtonSelect", &DropDown_Base::ButtonSelect);
const auto registeredView = Register<DropDown_SkillView>("DropDown_SkillView")
                                .Field("m_Viewport", &DropDown_SkillView::m_Viewport)
                                .Field("m_Button", &DropDown_SkillView::m_Button)
                                .Field("m_BaseCollider", &DropDown_SkillView::m_BaseCollider)
                                .Handler("MessageDestroy", &DropDown_SkillView::MessageDestroy);
const auto registeredButton = Register<DropDown_SkillButton>("DropDown_SkillButton")
                                  .Field("m_objLabel", &DropDown_SkillButton::m_objLabel)
                                  .Field("m_objArrow", &DropDown_SkillButton::m_objArrow)
                                  .Handler("ButtonSelect", &DropDown_SkillButton::ButtonSelect);

constexpr int kPassive = SkillData::C_SKILL_KIND_PSV;
constexpr int kActive = SkillData::C_SKILL_KIND_ACV;

} // namespace

void DropDown_Base::Update()
{
    // The text is copied on each update, so a new choice just has to assign m_dispString.
    m_Text->SetText(m_dispString);
}

void DropDown_Base::ButtonSelect()
{
    GameMain::m_ItemSelectMessage = popups::Open(m_View.path, "SkillFilter");
    const Handle<DropDown_SkillView> view = GameMain::m_ItemSelectMessage->Get<DropDown_SkillView>();
    // The view's Start uses both fields to mark the current choice and to link its entries to the
    // drop-down, so they must be set before it runs.
    view->m_SelectIndex = m_nSelectIndex;
    view->m_Parent = Owner();
}

bool DropDown_Base::Admits(const SkillData& skill) const
{
    // Tag ids share this number with the three constants, so a tag with an id from -3 to -1 could
    // not be selected. Even kAll turns away skills that are neither passive nor active.
    switch (m_nSelectIndex) {
    case kAll: return skill.m_nSkillDiv == kPassive || skill.m_nSkillDiv == kActive;
    case kAllPassive: return skill.m_nSkillDiv == kPassive;
    case kAllActive: return skill.m_nSkillDiv == kActive;
    default: return skill.m_nSkillTag == m_nSelectIndex;
    }
}

void DropDown_SkillView::Start()
{
    const auto addKind = [this](int allId, const std::string& name, int kind) {
        CreateSkillTagButton(allId, name, "全て", kind);
        // Comparing the two tests, not the kinds themselves, sends a tag of any kind other than
        // passive to the active group.
        for (const Ref<SkillTagData>& tag : GameMain::m_SkillTagMaster)
            if ((tag->m_SkillDiv == kPassive) == (kind == kPassive))
                CreateSkillTagButton(tag->m_SkillTagId, name, tag->m_SkillTagName, kind);
    };
    CreateSkillTagButton(DropDown_Base::kAll, "全て", "", SkillData::C_SKILL_KIND_ALL);
    addKind(DropDown_Base::kAllPassive, "パッシブ", kPassive);
    addKind(DropDown_Base::kAllActive, "アクティブ", kActive);
}

void DropDown_SkillView::CreateSkillTagButton(int id, const std::string& divname, const std::string& tagname,
                                              int /*skill_div*/)
{
    const Handle<Object> entry = Instantiate(m_Button.path, m_Viewport, fmt::format("SkillTypeButton_{}", id));
    entry->Get<ButtonEvent>()->m_BaseCollider = m_BaseCollider;

    DropDown_SkillButton& choice = *entry->Get<DropDown_SkillButton>();
    choice.m_nID = id;
    choice.m_strDiv = divname;
    choice.m_strName = tagname;
    // m_SelectIndex holds the choice in force when the popup opened, so the entry with that id is
    // the one marked.
    choice.m_bSelect = id == m_SelectIndex;
    choice.m_Parent = this;
    choice.m_base = m_Parent->Get<DropDown_Base>();
}

void DropDown_SkillView::MessageDestroy()
{
    popups::CloseAndRelease(Owner());
}

void DropDown_SkillButton::Start()
{
    // kAll has no tag name and shows its kind text alone, while kAllPassive reads "パッシブ  －  全て".
    m_objLabel->SetText(m_nID == DropDown_Base::kAll ? m_strDiv : m_strDiv + "  －  " + m_strName);
    if (m_bSelect)
        m_objArrow->SetColor(kWhite);
}

void DropDown_SkillButton::ButtonSelect()
{
    // The choice must be stored before CreateWaitButton runs, because the rebuilt list is filtered
    // through Admits, which reads this index.
    m_base->m_nSelectIndex = m_nID;
    // An empty tag name drops the separator, so kAll leaves "全て" on the drop-down and kAllActive
    // leaves "アクティブ - 全て".
    m_base->m_dispString = m_strName.empty() ? m_strDiv : m_strDiv + " - " + m_strName;
    m_Parent->MessageDestroy();
    MenuCharacter::Instance()->CreateWaitButton();
}
