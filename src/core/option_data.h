#pragma once

#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/scene/handle.h"

#include <string>
#include <string_view>

class Button;
class Image;
class Object;
class Text;

// The player's options and the layout of the dungeon HUD.
class OptionData {
public:
    static constexpr const char* kRecordName = "OptionData";

    // The HUD's panels.
    static constexpr int C_OPT_CONTROL = 0;
    static constexpr int C_OPT_MESSAGE = 1;
    static constexpr int C_OPT_SKILL = 2;
    static constexpr int C_OPT_MAP = 3;
    static constexpr int C_OPT_FOOT = 4;
    static constexpr int C_OPT_FRIEND = 5;
    static constexpr int C_OPT_CARD = 6;
    static constexpr int kPanelCount = 7;

    static constexpr int C_CONTROL_BUTTON_NUM = 49;
    static constexpr int kDefaultPadLayout = 5;
    // The pad stands this much higher than its stored position.
    static constexpr float kPadRaise = 340;

    // What stepping onto an item does.
    static constexpr int C_ITEM_GET = 0;
    static constexpr int C_ITEM_FOOT = 1;
    static constexpr int C_ITEM_NON = 2;

    // One HUD panel's place and look.
    struct UIOption {
        static constexpr const char* kRecordName = "OptionData+UIOption";

        UIOption() = default;
        UIOption(int index, float posX, float posY, std::string name, bool disp, float width, float height,
                 float backAlpha, float frontAlpha);

        Vec2 GetPos() const { return {m_PosX, m_PosY}; }
        void SetPos(Vec2 position);
        Ref<UIOption> Clone() const { return MakeRef<UIOption>(*this); }

        template <class Archive> void Fields(Archive& a)
        {
            a("m_Index", m_Index);
            a("m_PosX", m_PosX);
            a("m_PosY", m_PosY);
            a("m_Name", m_Name);
            a("m_DispFlag", m_DispFlag);
            a("m_Width", m_Width);
            a("m_Height", m_Height);
            a("m_BackAlpha", m_BackAlpha);
            a("m_FrontAlpha", m_FrontAlpha);
        }

        int m_Index = 0;
        float m_PosX = 0;
        float m_PosY = 0;
        std::string m_Name;
        bool m_DispFlag = true;
        float m_Width = 0; // scale factors
        float m_Height = 0;
        float m_BackAlpha = 0;  // of the background and the buttons
        float m_FrontAlpha = 0; // of texts and icons
    };

    // One cell of the control pad.
    struct ControlOption {
        static constexpr const char* kRecordName = "OptionData+ControlOption";

        static constexpr int C_BUTTON_CONTROL_SETTING = -1;
        static constexpr int C_BUTTON_ATTACK = 1;
        static constexpr int C_BUTTON_CHANGE_DIR_R = 2;
        static constexpr int C_BUTTON_CHANGE_SPEED = 3;
        static constexpr int C_BUTTON_AUTO_MOVE = 4;
        static constexpr int C_BUTTON_UI_DISABLE = 5;
        static constexpr int C_BUTTON_MAP_DISP = 6;
        static constexpr int C_BUTTON_SKILL_DISP = 7;
        static constexpr int C_BUTTON_FOOT_DISP = 8;
        static constexpr int C_BUTTON_LOG_DISP = 9;
        static constexpr int C_BUTTON_FRIEND_DISP = 10;
        static constexpr int C_BUTTON_SHOT = 11;
        static constexpr int C_BUTTON_CARD_DISP = 12;
        static constexpr int C_BUTTON_CHANGE_DIR_L = 13;
        static constexpr int C_BUTTON_DIR_STOP = 14;
        static constexpr int C_BUTTON_CONTROL_MOVE = 15;

        ControlOption() = default;
        ControlOption(int no, int button) : m_no(no), m_button(button) {}
        ControlOption(int no, int button, std::string ImagePath, float width, float height, float backalpha,
                      float frontalpha);

        Ref<ControlOption> Clone() const { return MakeRef<ControlOption>(*this); }
        // Null for a code that has no button.
        const char* TemplateName() const;
        // The cell's button, at the top of the scene.
        Handle<Object> CreateObject() const;

        template <class Archive> void Fields(Archive& a)
        {
            a("m_no", m_no);
            a("m_button", m_button);
            a("m_ImagePath", m_ImagePath);
            a("m_Width", m_Width);
            a("m_Height", m_Height);
            a("m_BackAlpha", m_BackAlpha);
            a("m_FrontAlpha", m_FrontAlpha);
        }

        int m_no = -1; // in the layout editor's mask, the cell's index
        int m_button = C_BUTTON_CONTROL_SETTING;
        std::string m_ImagePath;
        float m_Width = 0;
        float m_Height = 0;
        float m_BackAlpha = 0;
        float m_FrontAlpha = 0;
    };

    OptionData();

    // Defaults

    // Resets the panels and the pad; the other options stay.
    void UIInitialize();
    // Resets one panel's field, but not its entry of m_UIOptionArray. Empty for an index that is no panel.
    Ref<UIOption> Init(int index);
    static Array<Ref<ControlOption>> GetControlInitArray(int no);

    // Putting the options onto the screen

    void ExecOption(bool dispChange, Handle<Object> control, Handle<Object> log, Handle<Object> skill,
                    Handle<Object> map, Handle<Object> friends, Handle<Object> foot, Handle<Object> card) const;
    void SetUIDisp(Handle<Object> control, Handle<Object> log, Handle<Object> skill, Handle<Object> map,
                   Handle<Object> friends, Handle<Object> foot, Handle<Object> card) const;
    void SetUIPos(Handle<Object> control, Handle<Object> log, Handle<Object> skill, Handle<Object> map,
                  Handle<Object> friends, Handle<Object> foot, Handle<Object> card) const;

    // Whether each panel can be dragged, its scale and its alphas.
    void SetScale() const;
    void SetScale_ControlPanel(Handle<Object> go) const;
    void SetScale_Message(Handle<Object> go) const;
    void SetScale_Skill(Handle<Object> go) const;
    void SetScale_Map(Handle<Object> go) const;
    void SetScale_Foot(Handle<Object> go) const;
    void SetScale_Friend(Handle<Object> go) const;
    void SetScale_Card(Handle<Object> go) const;

    static void ObjectScaleChange(Handle<Object> go, const UIOption& uo);
    static void ImageColorChange(Handle<Image> image, float alpha);
    static void TextColorChange(Handle<Text> text, float alpha);
    static void ButtonAlphaBlockChange(Handle<Button> button, float alpha);
    void ImageButton(Handle<Object> go, const std::string& strName) const;
    static void TextButtonSetting(Handle<Object> go, const UIOption& uio);

    static Handle<Object> CreateControlPanel(int control_no, const List<Ref<ControlOption>>& options, float backAlpha);
    void SetSoundVolume() const;

    template <class Archive> void Fields(Archive& a)
    {
        a("m_UIOptionArray", m_UIOptionArray);
        a("m_UI_Control", m_UI_Control);
        a("m_UI_Message", m_UI_Message);
        a("m_UI_Skill", m_UI_Skill);
        a("m_UI_Map", m_UI_Map);
        a("m_UI_Foot", m_UI_Foot);
        a("m_UI_Friend", m_UI_Friend);
        a("m_UI_Card", m_UI_Card);
        a("m_ControlCenterNo", m_ControlCenterNo);
        a("m_ControlButtons", m_ControlButtons);
        a("m_SpeedNo", m_SpeedNo);
        a("m_UIFix", m_UIFix);
        a("m_EnemyLevel", m_EnemyLevel);
        a("m_GridDisp", m_GridDisp);
        a("m_BGM_Volume", m_BGM_Volume);
        a("m_SE_Volume", m_SE_Volume);
        a("m_ItemOnMotion", m_ItemOnMotion);
        a("m_VersionCode", m_VersionCode);
        a("m_UIStop", m_UIStop);
    }

    // Whether a panel shows is read through the array; its place and look through the fields.
    Array<Ref<UIOption>> m_UIOptionArray;
    Ref<UIOption> m_UI_Control;
    Ref<UIOption> m_UI_Message;
    Ref<UIOption> m_UI_Skill;
    Ref<UIOption> m_UI_Map;
    Ref<UIOption> m_UI_Foot;
    Ref<UIOption> m_UI_Friend;
    Ref<UIOption> m_UI_Card;
    int m_ControlCenterNo = kDefaultPadLayout;
    Array<Ref<ControlOption>> m_ControlButtons; // null for an empty cell
    int m_SpeedNo = 0;
    bool m_UIFix = false; // only holds its place in the file
    int m_EnemyLevel = 0;
    int m_GridDisp = 0;
    float m_BGM_Volume = 0.5f;
    float m_SE_Volume = 0.5f;
    int m_ItemOnMotion = C_ITEM_GET;
    int m_VersionCode = 0;
    bool m_UIStop = true; // true: the panels can be dragged
};
