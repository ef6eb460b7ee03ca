#pragma once

#include "core/option_data.h"
#include "engine/scene/component.h"

#include <string>

class Dropdown;

// The editor of the pad's layout. It works on copies until OK.
class ControlSettingMessage : public Component {
public:
    void Start() override;

    void Execute();
    void Close();
    void InitUI();
    void ValueChange();
    void BuildPreview();

    Array<Ref<OptionData::ControlOption>> m_OptionArray;
    Array<Ref<OptionData::ControlOption>> m_MaskArray; // a button for every cell
    int m_ControlNo = 0;                               // the pad's template
    Handle<Object> m_ControlPanel;
    Handle<Object> m_ControlPanel_Mask;
    Handle<Dropdown> anchors;
};

// The list of the controls that one cell of the pad can hold.
class ControlButtonSettingMessage : public Component {
public:
    static constexpr int kNoControl = -1;

    struct ControlSelect {
        ControlSelect(int no, std::string name)
            : m_no(no), m_name(std::move(name)), m_opt(MakeRef<OptionData::ControlOption>(no, no))
        {
        }

        int m_no; // OptionData::ControlOption::C_BUTTON_*
        std::string m_name;
        Ref<OptionData::ControlOption> m_opt; // draws the control's picture
    };

    void Start() override;

    // Empties the cell.
    void Execute();
    void Close();
    // Puts a control on a cell of the open editor, and closes the list.
    static void SetButton(int no, int type);

    List<ControlSelect> m_ConrolSelectArray;
    int m_ControlNo = 0; // the cell
    Handle<Object> m_ScrollPanel;
};
