/*
 * Keeps a list's place in its view and a scroll bar's value in step, whichever of the two the
 * player moves. Travel, the distance of the list above its top position, is the common measure: it
 * runs from 0 to MostTravel, and the bar shows it as a share of that range. OnPress must run
 * before OnDrag, which relies on the offset taken there.
 */
#include "play/hud/vertical_drag.h"

#include "engine/scene/collider.h"
#include "engine/scene/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/slider.h"

namespace {

template <class Drag> Register<Drag> RegisterDrag(std::string_view name)
{
    return Register<Drag>(name)
        .Field("parentRect", &Drag::parentRect)
        .Field("myRect", &Drag::myRect)
        .Field("scroll", &Drag::scroll)
        .Handler("MoveScroll", &Drag::MoveScroll);
}

const auto onList = RegisterDrag<MouseVerticalDrag>("MouseVerticalDrag");
const auto onTouchArea = RegisterDrag<MouseVerticalDrag_EX>("MouseVerticalDrag_EX");

Vec2 PointerHeight()
{
    return {0, input::WorldPosition().y};
}

} // namespace

float MouseVerticalDrag_EX::Travel() const
{
    return myRect->LocalPosition().y - parentRect->Size().y * 0.5f;
}

void MouseVerticalDrag_EX::SetTravel(float travel)
{
    myRect->SetLocalPosition({myRect->LocalPosition().x, parentRect->Size().y * 0.5f + travel});
}

float MouseVerticalDrag_EX::MostTravel() const
{
    return std::max(myRect->Size().y - parentRect->Size().y, 0.f);
}

// A list 1000 high in a view 400 high gives a bar size of 0.4 and a MostTravel of 600. A list that
// has become shorter is pulled back to its new end.
void MouseVerticalDrag_EX::Update()
{
    const bool fits = MostTravel() == 0;
    scroll->SetSize(fits ? 1 : parentRect->Size().y / myRect->Size().y);
    if (fits || Travel() >= MostTravel())
        SetTravel(MostTravel());
}

void MouseVerticalDrag_EX::OnPress()
{
    offset = myRect->WorldPosition() - PointerHeight();
}

void MouseVerticalDrag_EX::OnDrag()
{
    // A list that fits has no range, and the division below would be by zero.
    if (MostTravel() == 0)
        return;
    myRect->SetWorldPosition(PointerHeight() + offset);
    SetTravel(std::clamp(Travel(), 0.f, MostTravel()));
    // While this is set MoveScroll ignores the bar, so the value written here cannot move the list
    // in turn.
    m_MovePanel = true;
    scroll->SetValue(Travel() / MostTravel());
    m_MovePanel = false;
}

void MouseVerticalDrag_EX::MoveScroll()
{
    if (!m_MovePanel)
        SetTravel(scroll->Value() * MostTravel());
}

void MouseVerticalDrag::Update()
{
    BoxCollider& collider = *Owner()->Get<BoxCollider>();
    collider.SetBoxSize(myRect->Size());
    // The list hangs from its top edge, so the box's centre lies half a height below.
    collider.SetBoxOffset({0, myRect->Size().y * -0.5f});

    MouseVerticalDrag_EX::Update();
    // The base Update has just set the bar's size, so a difference from the remembered one means
    // that the proportions changed.
    if (std::exchange(m_ScrollSize, scroll->Size()) != scroll->Size()) {
        SetTravel(0);
        scroll->SetValue(0);
    }
}
