/*
 * Declares the tint popup's handlers, its sliders and labels, and the pet it edits, which whoever
 * opens the popup must supply before Start() runs.
 */
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

class FriendData;
class Image;
class Slider;
class Text;

// The popup that dyes a pet.
class MonsterColorChange : public Component {
public:
    void Start() override;
    void Update() override;

    void ChangeButton_YES();
    void ChangeButton_No();

    Ref<FriendData> m_FriendData;
    Handle<Image> m_Image;
    Handle<Slider> m_RSlider;
    Handle<Slider> m_GSlider;
    Handle<Slider> m_BSlider;
    Handle<Text> m_RText;
    Handle<Text> m_GText;
    Handle<Text> m_BText;

private:
    Color Chosen() const;
};
