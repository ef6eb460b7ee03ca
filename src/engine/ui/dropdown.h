#pragma once

#include "engine/base/list.h"
#include "engine/resources/template.h"
#include "engine/scene/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

// One choice of several. A tap opens "DropdownList", whose buttons are "Choice_0", "Choice_1" ...
class Dropdown : public Widget {
public:
    int Value() const { return m_value; }
    void SetValue(int value);
    const List<std::string>& Options() const { return m_options; }
    void SetOptions(List<std::string> options);
    // "a;b;c"
    void SetJoinedOptions(std::string_view options);

    void Arrange() override;
    void Release(bool clicked) override;

    Handle<Text> label;
    Template list;   // a button that covers the screen, with a child "Choices"
    Template choice; // a button with a child "Text"
    Event changed;

private:
    void Open();

    List<std::string> m_options;
    int m_value = 0;
};
