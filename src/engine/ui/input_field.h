#pragma once

#include "engine/scene/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

struct InputEvent;

// One line of typed text. A tap gives it the keyboard; Enter or a press elsewhere takes that away.
class InputField : public Widget {
public:
    ~InputField() override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);

    static Handle<InputField> Focused();
    void Focus();
    // What is still being composed is taken as it stands.
    void EndEditing();
    void Type(const InputEvent& event);

    void Arrange() override;
    void Release(bool clicked) override;

    Handle<Text> label;
    Handle<Object> placeholder; // shown while there is nothing else to show
    int limit = 0;              // of typed characters; 0 for none
    bool digitsOnly = false;
    Event changed;
    Event ended;

private:
    void Append(std::string_view typed);

    std::string m_text;
    std::string m_composition;
};
