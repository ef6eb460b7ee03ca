/*
 * Holds a list of options and the index of the chosen one, and builds a popup of buttons to pick
 * from. Changes of the index go through SetValue, which keeps it in range and raises the event,
 * whether they come from code, new options or a tap. Arrange then writes the chosen text to the
 * label.
 */
#include "engine/ui/dropdown.h"

#include "engine/base/strings.h"
#include "engine/scene/camera.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"

namespace {

const auto registered = Register<Dropdown>("Dropdown")
                            .Field("options", &Dropdown::SetJoinedOptions)
                            .Field("value", &Dropdown::SetValue)
                            .Field("label", &Dropdown::label)
                            .Field("list", &Dropdown::list)
                            .Field("choice", &Dropdown::choice)
                            .Field("changed", &Dropdown::changed);

constexpr Color kOtherChoiceTint = Color::Grey(0.65f);

} // namespace

void Dropdown::SetValue(int value)
{
    // An empty list gives an upper bound of 0, not -1, since clamp needs ordered bounds. With
    // three options 7 becomes 2; with none it becomes 0, so the options must be set before the
    // value.
    value = std::clamp(value, 0, std::max(0, m_options.Count() - 1));
    if (value == m_value)
        return;
    SetLook(m_value, value);
    changed.Invoke();
}

void Dropdown::SetOptions(List<std::string> options)
{
    SetLook(m_options, options);
    // Fits the old index to the new list. The event stays silent if the index survives, even when
    // its text differs.
    SetValue(m_value);
}

void Dropdown::SetJoinedOptions(std::string_view options)
{
    SetOptions(Split(options, ';'));
}

void Dropdown::Arrange()
{
    label->SetText(m_options.HasIndex(m_value) ? m_options[m_value] : "");
}

void Dropdown::Release(bool clicked)
{
    if (clicked)
        Open();
}

void Dropdown::Open()
{
    const Handle<Object> popup = Instantiate(list.path, Owner(), "DropdownList");
    popup->SetWorldPosition({});
    popup->Get<Button>()->click.Add([popup] { Destroy(popup); });

    const Handle<Object> choices = popup->Find("Choices");
    float height = 0;
    for (int i = 0; i < m_options.Count(); ++i) {
        const Handle<Object> entry = Instantiate(choice.path, choices, "Choice_" + std::to_string(i));
        entry->Find("Text")->Get<Text>()->SetText(m_options[i]);
        entry->Get<Button>()->SetNormalTint(i == m_value ? kWhite : kOtherChoiceTint);
        // Picking the current choice again just closes the list, as SetValue returns early.
        entry->Get<Button>()->click.Add([this, popup, i] {
            Destroy(popup);
            SetValue(i);
        });
        height += entry->Size().y;
    }

    // Below the drop-down, or as far up as it must be to stay on the screen.
    const Rect box = Owner()->WorldRect();
    choices->SetSize({Owner()->Size().x, height});
    // World y grows upward from the middle of the screen, so a list 300 high needs its top at
    // least 300 above the lower edge.
    choices->SetWorldPosition({box.Centre().x, std::max(box.y, height - kCanvasSize.y / 2)});
}
