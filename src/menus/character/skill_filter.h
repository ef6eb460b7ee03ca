#pragma once

#include "engine/resources/template.h"
#include "engine/scene/component.h"

#include <string>

class BoxCollider;
class Image;
class SkillData;
class Text;

// The drop-down that narrows the skill selection list. Its value is a skill tag or one of the three below.
class DropDown_Base : public Component {
public:
    static constexpr int kAll = -1;
    static constexpr int kAllPassive = -2;
    static constexpr int kAllActive = -3;

    void Start() override { Update(); }
    void Update() override;

    // Opens the choices.
    void ButtonSelect();
    bool Admits(const SkillData& skill) const;

    Template m_View;
    Handle<Text> m_Text;
    std::string m_dispString;
    int m_nSelectIndex = kAll;
};

// Its opened list of choices.
class DropDown_SkillView : public Component {
public:
    void Start() override;

    void CreateSkillTagButton(int id, const std::string& divname, const std::string& tagname, int skill_div);
    void MessageDestroy();

    Handle<Object> m_Viewport;
    int m_SelectIndex = DropDown_Base::kAll;
    Template m_Button;
    Handle<BoxCollider> m_BaseCollider;
    Handle<Object> m_Parent; // the drop-down
};

// One choice.
class DropDown_SkillButton : public Component {
public:
    void Start() override;

    void ButtonSelect();

    int m_nID = -999;
    bool m_bSelect = false; // the current choice
    std::string m_strDiv;
    std::string m_strName;
    Handle<Text> m_objLabel;
    Handle<Image> m_objArrow;
    Handle<DropDown_SkillView> m_Parent;
    Handle<DropDown_Base> m_base;
};
