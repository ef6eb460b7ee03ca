/*
 * Declares a list dialog whose common base creates the buttons, keeps the selection and fills the
 * description, while two small subclasses supply the objects and turn each into plain facts. A
 * subclass is filled through its setter before Start, and from then on the buttons refer to its
 * list by index.
 */
#pragma once

#include "engine/scene/component.h"
#include "menus/widgets/entry_list.h"

#include <string>

class DungeonData;
class DungeonObject;
class Status;

// A dialog that lists, once each, what a dungeon can place. What the player has not met stays a secret.
class DungeonContentList : public Component {
public:
    static constexpr Color m_ColorOff = entries::kDialogOff;
    static constexpr Color m_ColorOn = entries::kOn;
    static constexpr Color m_ColorClear = kWhite.WithAlpha(0);

    void Start() override;

    // A position without a button, such as -1, clears the description.
    void Select(int position);
    void ButtonColor(int nIndex) { entries::Highlight(m_ButtonArray, nIndex, m_ColorOff); }
    void Close();

    List<Handle<Object>> m_ButtonArray;
    int m_SelectId = -1; // a position in m_ButtonArray

protected:
    using Objects = List<Ref<DungeonObject>>;

    // A default value describes no entry at all, so ShowInformation can write it out like any
    // other to blank the panel.
    struct Facts {
        int id = 0;
        bool met = false;
        std::string name;
        std::string comment;
        Sprite icon;
        Color tint = kWhite;
        // Null switches the hint on, so an entry that can be chosen needs a status.
        Ref<Status> stats;
    };

    // `kind` is the word in the names of its templates and objects.
    explicit DungeonContentList(std::string kind) : m_kind(std::move(kind)) {}

    // Buttons store indices into this list, so its order must not change while they exist.
    virtual const Objects& Contents() const = 0;
    virtual Facts FactsOf(const DungeonObject& object) const = 0;
    void ShowInformation() const;

private:
    // nButtonId is the index in Contents(), not the id within the facts.
    void CreateItemButton(Handle<Object> parent, const Facts& facts, int nButtonId);

    // "Monster" leads to the object MonsterList and to the template DungeonMonsterButton.
    std::string m_kind;
};

class DungeonMonsterList : public DungeonContentList {
public:
    DungeonMonsterList() : DungeonContentList("Monster") {}

    void SetMonsterArray(const DungeonData& dungeon);
    void DispMonsterInfo() const { ShowInformation(); }

    Objects m_Monsters;

private:
    const Objects& Contents() const override { return m_Monsters; }
    Facts FactsOf(const DungeonObject& object) const override;
};

class DungeonItemList : public DungeonContentList {
public:
    DungeonItemList() : DungeonContentList("Item") {}

    void SetItemArray(const DungeonData& dungeon);
    void DispItemInfo() const { ShowInformation(); }

    Objects m_Items;

private:
    const Objects& Contents() const override { return m_Items; }
    Facts FactsOf(const DungeonObject& object) const override;
};
