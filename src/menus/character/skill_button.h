#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

// One of the eight slots of equipped skills, or an entry of the selection list.
class SkillButton : public Component {
public:
    static constexpr int kListEntry = 1; // of m_nSubInf

    void Start() override { DispSetting(); }
    void Update() override;

    void DispSetting();
    void ButtonSelect();
    // Its toggle changed.
    void EquipeCheck();

    int m_nButtonId = -1; // the skill's id; -1 in an empty slot
    int m_nSubInf = 0;
    Handle<Text> m_Text;
    Handle<Image> m_Image;
};
