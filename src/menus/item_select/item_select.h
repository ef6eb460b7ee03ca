#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "menus/widgets/entry_list.h"

#include <string_view>

class ItemData;

// Base of the dialogs in which the player picks one item and confirms. Enemies may act while one is
// open, so it keeps the items that it has listed and not just their places in the bag.
class ItemSelect : public Component {
public:
    using Items = List<Ref<ItemData>>;

    static constexpr int kNothing = -1;
    static constexpr Color m_ColorOff = entries::kDialogOff;
    static constexpr Color m_ColorOn = entries::kOn;

    void Start() override;
    void Update() override;

    void Choose(int selectIndex, int buttonPosition);
    // Does nothing without a choice, and only closes when what the action needs is gone.
    void Confirm();
    void Close();
    void ShowDetail() const;
    void ButtonColor(int nIndex) const;

    List<Handle<Object>> m_ButtonArray;
    int m_SelectIndex = kNothing; // in Source() as it was when the dialog opened
    int m_Stamina = 0;            // of the skill that opened it

protected:
    struct EntryKind {
        std::string_view path;
        std::string_view namePrefix;
        std::string_view nameChild;
    };

    explicit ItemSelect(EntryKind entryKind) : m_entryKind(entryKind) {}

    virtual const Items& Source() const { return Bag(); }
    virtual bool Admits(const ItemData&) const { return true; }
    // Fills the information panel; `item` is empty while nothing is chosen.
    virtual void Describe(const Ref<ItemData>& /*item*/) {}
    virtual bool CanAct() const { return Bag().Contains(Chosen()); }
    virtual void Act() = 0;

    static Items& Bag();
    Ref<ItemData> Chosen() const;

    void SetText(std::string_view path, std::string_view text) const;
    // The panel "BreakInfPanel": name, icon and the three trait rows.
    void ShowEquipment(const Ref<ItemData>& item) const;

private:
    void CreateItemButton(const ItemData& clsItem, Handle<Object> objParent, int nButtonId);

    EntryKind m_entryKind;
    Items m_opened;
};
