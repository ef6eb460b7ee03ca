#pragma once

#include "engine/base/list.h"
#include "engine/scene/component.h"

class Slider;
class Text;
class Toggle;

// The menu of options, credits and licences. Every change of an option is saved at once.
class MenuOther : public Component {
public:
    static constexpr int C_SUB_PAGE_BAS = 0;
    static constexpr int C_SUB_PAGE_OPT = 1;
    static constexpr int C_SUB_PAGE_UOP = 2; // the HUD's options
    static constexpr int C_SUB_PAGE_CDT = 3; // credits
    static constexpr int C_SUB_PAGE_APC = 4; // licences

    static Handle<MenuOther> Instance();

    void Start() override;
    void Update() override;

    // Sets the toggles of the HUD's page from the options.
    void SetOptionToCheck();
    // Marks the button of the group that carries this value.
    static void MarkChoice(const List<Handle<Object>>& group, int value);

    static inline const Array<bool> m_bScrollDisp{true, true, true, true, false}; // elastic

    List<Handle<Object>> m_objPage;

    Handle<Slider> m_BGMScroll;
    Handle<Slider> m_SEScroll;
    Handle<Slider> m_EnemyLevelScroll;
    Handle<Text> m_BGMText;
    Handle<Text> m_SEText;
    Handle<Text> m_EnemyLevelText;

    // Groups of choices; the chosen one is not interactable.
    List<Handle<Object>> m_ItemButton;
    List<Handle<Object>> m_GridButton;
    List<Handle<Object>> m_SpeedButton;

    List<Handle<Toggle>> m_DispCheckBox; // by OptionData::C_OPT_*, then the drag lock
    Handle<Object> m_CardLabel;

private:
    void BindOptionPage();
    // Both are true when an option changed.
    bool ReadSliders();
    bool ReadToggles();
};
