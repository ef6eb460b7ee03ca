/*
 * Fills the "PetInf" panel for one pet and handles its buttons. SetData() binds the pet and the
 * panel and writes everything once; Update() then refreshes only the name and picture, which the
 * rename and colour popups can change while the panel is open. GetPet() puts a calling item into
 * the bag, while release, renaming and colouring each open a popup that is handed the pet or its
 * id.
 */
#include "menus/pets/pet_detail.h"

#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/player_data.h"
#include "core/popups.h"
#include "core/save_class.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "menus/character/skill_comment_disp.h"
#include "menus/extra_button.h"
#include "menus/pets/monster_color_change.h"
#include "menus/widgets/info_panel.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <fmt/core.h>

namespace {

const auto registered = Register<PetDetail>("PetDetail")
                            .Handler("GetPet", &PetDetail::GetPet)
                            .Handler("PetRelease", &PetDetail::PetRelease)
                            .Handler("NameChangeButtonSelect", &PetDetail::NameChangeButtonSelect)
                            .Handler("ColorChangeButtonSelect", &PetDetail::ColorChangeButtonSelect)
                            .Handler("CloseDisp", &PetDetail::CloseDisp);

// The rows are named Skill0Label to Skill3Label; a fifth skill would not be shown.
constexpr int kSkillRows = 4;
constexpr Color kEmptyRow = Color::Grey(0.5f, 0.5f);

// A pet can be neither fetched nor released in the middle of a run.
void LeaveOnlyClose(Handle<Object> panel)
{
    // A panel may lack either of these buttons, but NoButton is required.
    for (const char* name : {"YesButton", "ReleaseButton"})
        if (const Handle<Object> button = panel->Find(name))
            button->SetActive(false);
    const Handle<Object> close = panel->Find("NoButton");
    // Only x changes, so the button keeps its height in the panel.
    close->SetLocalPosition({0, close->LocalPosition().y});
}

} // namespace

void PetDetail::Update()
{
    // The pet list clears m_TargetFriend when it is rebuilt, and there is nothing to refresh until
    // the next SetData().
    if (!m_TargetFriend)
        return;
    const UnitData& unit = *m_TargetFriend->m_FriendUnit;
    TextEdit::SetGuiText(m_panel, "InfPetName", unit.m_strName);
    info::SetPicture(m_panel, "Image/InfPetImage", unit.m_sprImage[1], m_TargetFriend->Tint());
}

void PetDetail::SetData(Ref<FriendData> target, std::string_view path)
{
    // The pet and the panel have to be in place before Update() and ShowSkills() below, which take
    // both from the members.
    m_TargetFriend = target;
    m_panel = scene::Require(path)->Find("PetInf");
    const UnitData& unit = *target->m_FriendUnit;
    const Status& status = *unit.m_clsRealStatus;
    const Job& kind = *unit.m_clsJob;

    // Pictures are not saved, and a pet shown from the bag may not have been listed or called yet.
    if (!unit.m_sprImage.HasIndex(1) || !unit.m_sprImage[1])
        target->SetImage();
    // Reads m_sprImage[1], so it has to follow the image check.
    Update();
    TextEdit::SetGuiText(m_panel, "TypeLabel/Value", kind.m_strName);
    TextEdit::SetGuiText(m_panel, "StartLabel/Value", fmt::format("{} / {}", kind.m_nJobLevel, kind.m_nMaxLevel));
    TextEdit::SetGuiText(m_panel, "PetHPLabel/Value", fmt::format("{} / {}", status.ShownNowHp(), status.m_nMaxHp));
    TextEdit::SetGuiText(m_panel, "AttackLabel/Value", target->GetAttackName());

    // The helpers look their target up from the scene's root, hence a full path instead of
    // m_panel.
    const std::string stats = fmt::format("{}/PetInf/NowStStPanel", path);
    SetStatusString(stats, "Value", status);
    SetGrowString(stats, "Diff", *kind.m_clsGrwRate);
    ShowSkills();
    if (GameMain::m_GameDispObject)
        LeaveOnlyClose(m_panel);
}

void PetDetail::SetStatusString(std::string_view setTo1, std::string_view setTo2, const Status& sts) const
{
    info::SetStats(scene::Require(setTo1), "", fmt::format("Label/{}", setTo2), sts);
}

void PetDetail::SetGrowString(std::string_view setTo1, std::string_view setTo2, const Status& sts) const
{
    // Growth rates use the same labels as the stats, written as percentages in brackets: 12
    // becomes "(12%)".
    info::SetStats(scene::Require(setTo1), "", fmt::format("Label/{}", setTo2), sts, "({}%)");
}

void PetDetail::ShowSkills() const
{
    const Handle<Object> panel = m_panel->Find("SkillPanel");
    // A panel without a skill section is accepted.
    if (!panel)
        return;
    const List<int>& skills = m_TargetFriend->m_SkillNo;
    for (int i = 0; i < kSkillRows; ++i) {
        const Handle<Object> row = panel->Find(fmt::format("Skill{}Label", i));
        // With two skills, rows 0 and 1 get names and rows 2 and 3 get the filler text.
        if (skills.HasIndex(i)) {
            TextEdit::SetGuiText(row, "Value", SkillData::GetSkillFromMaster(skills[i])->m_strName);
            row->Get<SkillCommentDisp>()->m_SkillNo = skills[i];
        } else {
            TextEdit::SetGuiText(row, "Value", "スキル無し");
            row->Find("Value")->Get<Text>()->SetColor(kEmptyRow);
            row->Find("Label")->Get<Text>()->SetColor(kEmptyRow);
        }
    }
}

void PetDetail::GetPet()
{
    // Room is checked first, so a full bag ends this before a calling item is created.
    if (!PlayerData::ChecAddBag(-1, -1, 1))
        return MessageData(0, "持ち物数最大", "既に持ち物の数が最大です").DispMessage();

    const Ref<ItemData> call = m_TargetFriend->CreateCallItem();
    List<Ref<ItemData>>& bag = GameMain::m_PlayerData->m_BagItemArray;
    // The bag may hold one calling item per pet, and m_nFriendArrayIndex tells whose item it is.
    // The new item is created first to supply the number to compare.
    if (bag.Any([&](const Ref<ItemData>& item) { return item->m_nFriendArrayIndex == call->m_nFriendArrayIndex; }))
        return MessageData(0, "既にいる", "既に持ち物に同一のモンスターがいます").DispMessage();

    bag.Add(call);
    MessageData(0, "連れて行く", call->GetName() + "を持ち物に追加しました").DispMessage();
    SaveClass::DataSave();
}

void PetDetail::PetRelease()
{
    // The popup gets the pet's id, not its position in the list; PetReleaseYes() reads it back
    // from m_lValue.
    popups::Show("Prefab/PetReleaseMessage", "PetReleaseMessage")->Get<ExtraButton>()->m_lValue =
        m_TargetFriend->m_FriendId;
}

void PetDetail::NameChangeButtonSelect()
{
    // MonsNameChangeButton_YES() looks the pet up by this id.
    popups::Show("Prefab/Message/NameChangeMessage_monster", "NameChangeMessage")->Get<ExtraButton>()->m_lValue =
        m_TargetFriend->m_FriendId;
}

void PetDetail::ColorChangeButtonSelect()
{
    // This popup edits the pet directly, so it takes the reference rather than the id.
    popups::Show("Prefab/Message/MonsterColorChange", "ColorChangeMessage")->Get<MonsterColorChange>()->m_FriendData =
        m_TargetFriend;
}

void PetDetail::CloseDisp()
{
    popups::Close(Owner());
}
