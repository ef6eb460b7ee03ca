#pragma once

#include "core/option_data.h"
#include "engine/scene/component.h"

class Slider;
class Text;

// The dialog of one HUD panel's size and transparency, with a preview that follows the sliders.
class UISettingMessage : public Component {
public:
    void Start() override;
    void Update() override;

    void Execute();
    void Close();
    // Goes back to the panel's defaults, and stores them at once.
    void InitUI();

    Handle<Slider> m_Width, m_Height, m_Back, m_Front;
    Handle<Text> m_Width_Text, m_Height_Text, m_Back_Text, m_Front_Text;
    Ref<OptionData::UIOption> m_Target;
    int m_TargetDiv = 0; // OptionData::C_OPT_*
    Handle<Object> m_PreviewObject;
    Ref<OptionData> m_tempOption; // only draws the preview
    Ref<OptionData::UIOption> m_tempUI;

private:
    void SetSliders(const OptionData::UIOption& from) const;
    void ReadSliders(OptionData::UIOption& to) const;
};
