/*
 * Edits one line of text for whichever field has the keyboard. Focus starts the host's text input,
 * Type turns its events into edits, and EndEditing commits the unfinished composition and gives
 * the keyboard back. Typed text passes the filter in Append, while SetText takes its argument
 * unfiltered.
 */
#include "engine/ui/input_field.h"

#include "engine/base/strings.h"
#include "engine/host.h"
#include "engine/scene/painter.h"
#include "engine/scene/registry.h"

#include <utility>

namespace {

const auto registered = Register<InputField>("InputField")
                            .Field("text", &InputField::SetText)
                            .Field("label", &InputField::label)
                            .Field("placeholder", &InputField::placeholder)
                            .Field("limit", &InputField::limit)
                            .Field("digitsOnly", &InputField::digitsOnly)
                            .Field("changed", &InputField::changed)
                            .Field("ended", &InputField::ended);

// The field that has the keyboard, or null. It does not own the field, so the destructor must
// clear it.
InputField* focused = nullptr;

void DropFocus()
{
    focused = nullptr;
    Host::Current().StopTextInput();
}

// A Japanese input method types full-width digits.
char32_t Narrowed(char32_t code)
{
    return code >= U'０' && code <= U'９' ? code - U'０' + U'0' : code;
}

} // namespace

InputField::~InputField()
{
    if (focused == this)
        DropFocus();
}

void InputField::SetText(std::string_view text)
{
    if (text == m_text)
        return;
    SetLook(m_text, std::string(text));
    changed.Invoke();
}

Handle<InputField> InputField::Focused()
{
    // A field that stopped running while it had the keyboard loses it here, without the ended
    // event.
    if (focused && !focused->IsRunning())
        DropFocus();
    return focused;
}

void InputField::Focus()
{
    focused = this;
    Host::Current().StartTextInput(Painter::OnScreen(Owner()->WorldRect()));
    LookChanged();
}

void InputField::EndEditing()
{
    if (focused != this)
        return;
    // The composition is emptied before it is appended, so that it is not shown twice. Focus is
    // dropped before ended is raised, so a handler may focus a field and keep it.
    Append(std::exchange(m_composition, {}));
    DropFocus();
    LookChanged();
    ended.Invoke();
}

void InputField::Type(const InputEvent& event)
{
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::Composition) {
        SetLook(m_composition, event.text);
    } else if (event.kind == Kind::Text) {
        SetLook(m_composition, std::string());
        Append(event.text);
    } else if (!m_composition.empty()) {
        return; // The input method has the keys.
    } else if (event.kind == Kind::Enter) {
        EndEditing();
    } else if (const std::u32string text = DecodeUtf8(m_text); !text.empty()) {
        // Erases one code point, not one byte: a two-byte letter such as é goes as a whole.
        SetText(EncodeUtf8(text.substr(0, text.size() - 1)));
    }
}

void InputField::Append(std::string_view typed)
{
    std::u32string text = DecodeUtf8(m_text);
    for (char32_t code : DecodeUtf8(typed)) {
        code = digitsOnly ? Narrowed(code) : code;
        // Without digitsOnly this refuses control characters, line breaks among them, which keeps
        // the text on one line.
        const bool allowed = digitsOnly ? code >= '0' && code <= '9' : code >= ' ';
        // The limit counts code points. With a limit of 5 and digitsOnly, typing 56x after 1234
        // gives 12345.
        if (allowed && (limit == 0 || std::ssize(text) < limit))
            text += code;
    }
    SetText(EncodeUtf8(text));
}

void InputField::Arrange()
{
    const bool editing = focused == this;
    label->SetText(editing ? m_text + "<color=#ffb340>" + m_composition + "|</color>" : m_text);
    if (placeholder)
        placeholder->SetActive(!editing && m_text.empty());
}

void InputField::Release(bool clicked)
{
    if (clicked)
        Focus();
}
