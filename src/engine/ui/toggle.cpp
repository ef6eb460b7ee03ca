/*
 * Flips its state on a click and tells listeners, while a template's value is set without telling
 * them.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/registry.h"

namespace {

const auto registered = Register<Toggle>("Toggle")
                            .Field("on", &Toggle::SetOnSilently)
                            .Field("mark", &Toggle::mark)
                            .Field("changed", &Toggle::changed);

} // namespace

void Toggle::SetOn(bool on)
{
    if (on == m_on)
        return;
    SetOnSilently(on);
    // Invoked after the state is stored, so listeners read the new one.
    changed.Invoke();
}

void Toggle::SetOnSilently(bool on)
{
    SetLook(m_on, on);
}

void Toggle::Arrange()
{
    if (mark)
        mark->SetActive(m_on);
}

void Toggle::Release(bool clicked)
{
    if (clicked)
        SetOn(!m_on);
}
