#include "menus/widgets/entry_list.h"

#include "core/text_edit.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/extra_button.h"
#include "menus/widgets/info_panel.h"

namespace {

// Frames an entry while it has the tint of the selected one, which alone is easy to miss.
class SelectionFrame : public Component {
public:
    void Arrange() override { outline->SetActive(Owner()->Get<Image>()->GetColor() == entries::kOn); }

    Handle<Object> outline;
};

const auto registered = Register<SelectionFrame>("SelectionFrame").Field("outline", &SelectionFrame::outline);

// Where the template put an entry's name, kept while "？？？" stands in its place.
class NamePlace : public Component {
public:
    Placement placement;
    Vec2 align;
};

// "？？？" stands in the middle of its entry, over the place of the hidden picture too, as in the lists
// that have no pictures; a name stands where the template put it, which spans the entry less margins.
void PlaceName(Object& text, bool unknown)
{
    Handle<NamePlace> home = text.Get<NamePlace>();
    if (!home && !unknown)
        return;
    if (!home) {
        home = text.Add<NamePlace>();
        home->placement = text.GetPlacement();
        home->align = text.Get<Text>()->align;
    }
    Placement placement = home->placement;
    Vec2 align = home->align;
    if (unknown) {
        placement.offset.x = 0;
        align.x = 0.5f;
    }
    text.SetPlacement(placement);
    text.Get<Text>()->align = align;
}

} // namespace

namespace entries {

Handle<Object> Add(List<Handle<Object>>& list, std::string_view path, Handle<Object> parent, std::string_view name)
{
    list.Add(Instantiate(path, parent, name));
    return list.Last();
}

void SetIds(Handle<Object> entry, int buttonId, int subInf)
{
    const Handle<ExtraButton> button = entry->Get<ExtraButton>();
    button->m_nButtonId = buttonId;
    button->m_nSubInf = subInf;
}

void Label(Handle<Object> entry, std::string_view nameChild, std::string_view name, Sprite icon, Color tint)
{
    TextEdit::SetGuiText(entry, nameChild, name);
    info::SetPicture(entry, "Image", icon, tint);
    PlaceName(*entry->Find(nameChild), name == kUnknown);
}

void Tint(Handle<Object> entry, Color color)
{
    entry->Get<Image>()->SetColor(color);
}

void Highlight(const List<Handle<Object>>& list, int position, Color off)
{
    for (int i = 0; i < list.Count(); ++i)
        Tint(list[i], i == position ? kOn : off);
}

void Frame(Handle<Object> entry)
{
    for (const Handle<Object>& sibling : entry->Parent()->Children())
        if (const Handle<Object> outline = sibling->Find("Outline"))
            outline->SetActive(sibling == entry);
}

void Clear(List<Handle<Object>>& list)
{
    for (const Handle<Object>& entry : list) {
        if (entry)
            entry->SetName("dst");
        Destroy(entry);
    }
    list.Clear();
}

} // namespace entries
