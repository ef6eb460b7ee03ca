// The page on which gold buys upgrade levels for a piece of equipment.
#include "menus/item/menu_item_disp.h"

#include "actions/item_data.h"
#include "core/game_main.h"
#include "core/save_class.h"
#include "core/status.h"
#include "core/text_edit.h"
#include "engine/base/numbers.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "menus/extra_button.h"
#include "menus/widgets/item_view.h"
#include "units/unit_data.h"

#include <fmt/format.h>
#include <utility>

namespace {

// AnimateArrows looks the arrows up as UpArrowImage_0 to UpArrowImage_2, so the page prefab needs
// an image for each index below kArrows.
constexpr int kArrows = 3;
constexpr int kFramesPerArrow = 4;
constexpr Color kArrowLit{1, 0.5f, 0.5f, 1};
// With alpha 0 an arrow that is out cannot be seen, but its object stays active.
constexpr Color kArrowOut = kWhite.WithAlpha(0);

constexpr item_view::Paths kDescription{.image = "InfItemImage", .name = "InfItemName", .category = "TypeLabel/Value"};

// Binds the handler names to the methods during static initialisation. The names are plain
// strings, so renaming a method here does not rename what the buttons refer to.
const auto registered = Register<ExtraButton>("ExtraButton")
                            .Handler("MoveUpgradeFromBag", &ExtraButton::MoveUpgradeFromBag)
                            .Handler("MoveUpgradeFromBank", &ExtraButton::MoveUpgradeFromBank)
                            .Handler("UpgradeExecute", &ExtraButton::UpgradeExecute);

} // namespace

// Has to run before the other upgrade methods, which use m_UpgradeInput and look up their widgets
// under m_objPage[C_SUB_PAGE_UPD].
void MenuItemDisp::BuildUpgradePage()
{
    const Handle<Object> page = Instantiate("Prefab/Menu/Item/ItemUpgrade", m_objPage[C_SUB_PAGE_UPD], "ItemUpgrade");
    m_UpgradeInput = page->Find("UpgradeInput")->Get<InputField>();
}

void MenuItemDisp::OpenUpgrade(Ref<ItemData> item)
{
    // With no item selected the page is not even requested, and the item of the last visit stays
    // in m_UpgradeBefore.
    if (!item)
        return;
    GameMain::RequestPage(GameMain::C_MENU_DISP_ITM, C_SUB_PAGE_UPD);
    m_UpgradeBefore = item;
    m_UpgradeRepaint = true;
    // Without a count the page would go on showing the last item.
    if (!UpgradeCount())
        m_UpgradeInput->SetText("0");
}

void MenuItemDisp::UpdateUpgrade()
{
    // The left panel changes only when another item is opened or an upgrade is bought, so it is
    // painted on request. The exchange reads the flag and clears it in one step.
    if (std::exchange(m_UpgradeRepaint, false))
        UpdateUpgradeItem("BeforePanel", *m_UpgradeBefore);
    AnimateArrows();
    if (const std::optional<std::int64_t> count = UpgradeCount()) {
        CheckUpgradeLimit(*count);
        // CheckUpgradeLimit may just have rewritten the field, but count still holds the old
        // number, so it is capped again here. With 3 levels left and 5 typed, the field becomes 3
        // and the preview shows 3 in the same frame. Capping in 64 bits before the cast keeps a
        // huge number from wrapping.
        PreviewUpgrade(static_cast<int>(std::min<std::int64_t>(*count, std::max(0, UpgradesLeft()))));
    }
}

std::optional<std::int64_t> MenuItemDisp::UpgradeCount() const
{
    const std::optional<std::int64_t> count = TryParseLong(m_UpgradeInput->GetText());
    // An empty optional compares as less than any value, so text that does not parse and negative
    // numbers both end up as nullopt.
    return count >= 0 ? count : std::nullopt;
}

int MenuItemDisp::UpgradesLeft() const
{
    // Negative if the item is already above its limit, which is why callers that need a count
    // clamp it at 0.
    return m_UpgradeBefore->m_nUpgradeLimit - m_UpgradeBefore->m_nUpgradeNum;
}

// The button's state keeps the alert from coming every frame.
void MenuItemDisp::CheckUpgradeLimit(std::int64_t count)
{
    const Handle<Object> button = m_objPage[C_SUB_PAGE_UPD]->Find("UpgradeExecuteButton");
    const bool allowed = count <= UpgradesLeft();
    if (!allowed) {
        if (button->Get<Button>()->Interactable())
            MessageData(0, "強化回数上限", "対象のアイテムの強化回数が上限を超えています").DispMessage();
        // The corrected number is read back in the next frame. If it fits, the button is enabled
        // again; if the item is above its limit, even 0 is too much and the button stays off.
        m_UpgradeInput->SetText(std::to_string(std::max(0, UpgradesLeft())));
    }
    ButtonActiveChange(button, allowed);
}

void MenuItemDisp::PreviewUpgrade(int count)
{
    const ItemData& item = *m_UpgradeBefore;
    // The upgrade is tried on a clone, which yields both the new values and the price while the
    // player's item stays as it is.
    m_UpgradeAefter = item.Clone();
    m_UpgradePrice = m_UpgradeAefter->Upgrade(count);
    UpdateUpgradeItem("AfterPanel", *m_UpgradeAefter);

    const Handle<Object> page = m_objPage[C_SUB_PAGE_UPD];
    item_view::Describe(page, kDescription, m_UpgradeBefore);
    TextEdit::SetGuiText(page, "UpgradeLabel/Value", fmt::format("{} / {}", item.m_nUpgradeNum, item.m_nUpgradeLimit));
    TextEdit::SetGuiText(page, "BeforeCount", fmt::format("(+{})", item.m_nUpgradeNum));
    TextEdit::SetGuiText(page, "AfterCount", fmt::format("(+{})", m_UpgradeAefter->m_nUpgradeNum));
    TextEdit::SetGuiText(page, "PriceCheckText",
                         fmt::format("所持金より {}Gold\n消費しますがよろしいですか？", m_UpgradePrice));
}

void MenuItemDisp::UpdateUpgradeItem(std::string_view strTarget, const ItemData& clsItem) const
{
    const Handle<Object> panel = m_objPage[C_SUB_PAGE_UPD]->Find(strTarget);
    // The panel's name is also the prefix of its labels, so both panels can share this code: a
    // label is found as panel name, stat name, then "Label/Value".
    for (const info::Stat& stat : item_view::NineStats(*clsItem.m_clsRealStatus))
        TextEdit::SetGuiText(panel, fmt::format("{}{}Label/Value", strTarget, stat.name), std::to_string(stat.value));
}

// The arrows light up one after the other, and after a pause go out one after the other.
void MenuItemDisp::AnimateArrows()
{
    // One step every 4 calls. Three steps colour the arrows and the fourth only resets the index
    // and swaps the colour, so lighting up takes 16 frames and going out another 16.
    if (++m_ArrowCnt < kFramesPerArrow)
        return;
    m_ArrowCnt = 0;
    if (m_ArrowIndex < kArrows) {
        const std::string name = fmt::format("UpArrowImage_{}", m_ArrowIndex++);
        m_objPage[C_SUB_PAGE_UPD]->Find(name)->Get<Image>()->SetColor(m_ArrowCollor);
    } else {
        m_ArrowIndex = 0;
        m_ArrowCollor = m_ArrowCollor == kArrowLit ? kArrowOut : kArrowLit;
    }
}

void MenuItemDisp::UpgradeExecute()
{
    // The field is read and checked again, because its text may have changed since the last
    // UpdateUpgrade.
    const std::optional<std::int64_t> typed = UpgradeCount();
    if (!typed || *typed > UpgradesLeft())
        return;
    const int count = static_cast<int>(*typed);
    // Brings m_UpgradePrice in line with exactly this count before it is compared with the gold.
    // Having just enough gold is sufficient.
    PreviewUpgrade(count);
    std::int64_t& gold = GameMain::PlayerUnit()->m_clsBaseStatus->m_lGold;
    if (gold < m_UpgradePrice)
        return MessageData::DispMessage(MessageData::C_MSG_UPG_PRC_ALT);

    gold -= m_UpgradePrice;
    m_UpgradeBefore->Upgrade(count);
    // UpgradesLeft now counts from the upgraded item. If 4 of 6 levels were bought, 2 are left and
    // the field drops to 2; otherwise the next frame would raise the limit alert.
    if (count > UpgradesLeft())
        m_UpgradeInput->SetText(std::to_string(UpgradesLeft()));
    m_UpgradeRepaint = true;
    SaveClass::DataSave();
}

void ExtraButton::MoveUpgradeFromBag()
{
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    menu->OpenUpgrade(menu->SelectedInBag());
}

void ExtraButton::MoveUpgradeFromBank()
{
    const Handle<MenuItemDisp> menu = MenuItemDisp::Instance();
    menu->OpenUpgrade(menu->SelectedInBank());
}

void ExtraButton::UpgradeExecute()
{
    MenuItemDisp::Instance()->UpgradeExecute();
}
