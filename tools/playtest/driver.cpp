/*
 * Plays the game as a finger would: it finds an object by path or handle, drags the lists around
 * it until it shows, picks a point where a press would land on it, and sends pointer events there.
 * Gestures are built from PressAt, MoveTo and Release, which meet in SendPointer, where the
 * finger's place is kept and one frame runs. Launch has to come first, since Wait asks for a
 * running application and throws without one. Keys and text go straight to the host, followed by a
 * Wait that lets the game act on them.
 */
#include "playtest/driver.h"

#include "engine/base/strings.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"

#include <cstdlib>
#include <fmt/core.h>

namespace {

using Kind = InputEvent::Kind;

constexpr int kDragSteps = 4;
constexpr int kFramesToStandStill = 6; // so that a list does not coast on
constexpr int kMostScrolls = 200;
constexpr float kLeastScroll = 20; // anything shorter might pass for a tap

bool Related(const Object& a, const Object& b)
{
    return a.IsWithin(b) || b.IsWithin(a);
}

// Something that is no control itself, such as a label, is reached through what holds it.
bool Reaches(const Object& object, Vec2 point)
{
    // The canvas has its origin in the middle, so the screen reaches half its size to each side.
    const Rect screen = Rect::Between(kCanvasSize * -0.5f, kCanvasSize * 0.5f);
    if (!screen.Contains(point) || !Clip::Admits(object, point))
        return false;
    const Handle<Widget> widget = Widget::At(point);
    const Handle<BoxCollider> collider = BoxCollider::FirstAt(point);
    const Handle<BoxCollider> ownCollider = object.Get<BoxCollider>();
    // An enabled collider has to be the first at the point, and a widget there must be on the same
    // branch of the tree or lie behind the object.
    if (ownCollider && ownCollider->Enabled())
        return collider == ownCollider &&
               (!widget || Related(*widget->Owner(), object) || IsInFrontOf(object, *widget->Owner()));
    // A widget without such a collider has to be the very one found; if a child widget is found
    // instead, the point does not count.
    if (object.Get<Widget>())
        return widget && widget->Owner().Get() == &object;
    return widget ? Related(*widget->Owner(), object) : collider && Related(*collider->Owner(), object);
}

void Describe(const Object& object, int depth, std::string& lines)
{
    if (!object.IsShown())
        return;
    const Rect rect = object.WorldRect();
    // The empty string padded to twice the depth makes the indent, so depth 2 gives four spaces.
    lines += fmt::format("{:{}}{} ({:.0f} {:.0f} {:.0f}x{:.0f})", "", depth * 2, object.Name(), rect.Centre().x,
                         rect.Centre().y, rect.width, rect.height);
    for (const auto& component : object.Components())
        lines += " " + component->Type().name;
    if (const Handle<Text> text = object.Get<Text>())
        lines += fmt::format(" \"{}\"", ReplaceAll(text->GetText(), "\n", "\\n"));
    lines += '\n';
    for (const Handle<Object>& child : object.Children())
        Describe(*child, depth + 1, lines);
}

} // namespace

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp writes over the X's in place, so the name has to be a string that can be changed.
    std::string name = std::filesystem::temp_directory_path() / "tomoshibi-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, a failed removal is reported here instead of thrown out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

Handle<Object> Target::Resolve() const
{
    // A path is looked up anew at each call, so it still works after a scene was rebuilt, while a
    // handle stays with one object.
    if (!m_path.empty())
        return scene::Require(m_path);
    if (!m_object->IsShown())
        throw std::runtime_error(m_object->Path() + " is hidden");
    return m_object;
}

Driver::Driver(const std::filesystem::path& dataFolder, int seed) : host(dataFolder, seed) {}

void Driver::Launch(std::string_view firstScene)
{
    Quit();
    host.TakeInput();
    m_application.emplace(host, firstScene);
    Wait();
}

void Driver::Wait(int frames)
{
    for (int i = 0; i < frames; ++i) {
        host.PassFrame();
        m_application.value().Frame();
        if (afterFrame)
            afterFrame();
    }
}

void Driver::Until(std::string_view path)
{
    // A scene that has just been loaded shows everything until its first frame.
    WaitFor([&] { return !m_application->SceneIsNew() && scene::Find(path); });
    scene::Require(path);
}

// The condition is asked before any frame runs, so one that already holds costs nothing. With
// frames = 2 it is asked three times, with one frame between each.
bool Driver::WaitFor(const std::function<bool()>& condition, int frames)
{
    for (; !condition(); Wait())
        if (frames-- == 0)
            return false;
    return true;
}

void Driver::Hold(const Target& target, int frames)
{
    // PressAt has already run one frame, so a hold of 10 waits 9 more and a tap none.
    PressAt(Aim(target));
    Wait(frames - 1);
    Release();
    // Pages answer a request on the next frame, and some rebuild their lists on the one after.
    Wait(2);
}

void Driver::Drag(const Target& target, Vec2 distance)
{
    const Vec2 from = Aim(target);
    DragBetween(from, from + distance);
}

void Driver::Type(std::string_view text)
{
    const Handle<InputField> field = InputField::Focused();
    if (!field)
        throw std::runtime_error("no input field has been tapped");
    // One backspace for each character, not each byte: あかり takes 3, though it is 9 bytes long.
    for (std::size_t i = 0; i < DecodeUtf8(field->GetText()).size(); ++i)
        host.Send({Kind::Backspace});
    host.Send({Kind::Text, {}, std::string(text)});
    Wait();
}

void Driver::Back()
{
    host.Send({Kind::BackDown});
    host.Send({Kind::BackUp});
    Wait(3);
}

void Driver::PressAt(Vec2 point)
{
    SendPointer(Kind::PointerDown, point);
}

void Driver::MoveTo(Vec2 point)
{
    SendPointer(Kind::PointerMove, point);
}

void Driver::Release()
{
    SendPointer(Kind::PointerUp, m_finger);
}

void Driver::SendPointer(Kind kind, Vec2 point)
{
    m_finger = point;
    host.Send({kind, Camera::WorldToScreen()(point)});
    Wait();
}

void Driver::DragBetween(Vec2 from, Vec2 to)
{
    PressAt(from);
    // The last step is 4 / 4, so the finger ends exactly at `to`.
    for (int step = 1; step <= kDragSteps; ++step)
        MoveTo(from + (to - from) * (static_cast<float>(step) / kDragSteps));
    Wait(kFramesToStandStill);
    Release();
    Wait(kFramesToStandStill);
}

std::optional<Vec2> Driver::ReachablePoint(const Object& object)
{
    const Rect rect = object.WorldRect();
    // Tries the middle first and the rims last, 25 points in all, so that a partly covered object
    // can still be hit.
    for (const float y : {0.5f, 0.8f, 0.2f, 0.95f, 0.05f})
        for (const float x : {0.5f, 0.2f, 0.8f, 0.05f, 0.95f})
            if (const Vec2 point = rect.At({x, y}); Reaches(object, point))
                return point;
    return std::nullopt;
}

Vec2 Driver::Aim(const Target& target)
{
    const Handle<Object> object = target.Resolve();
    // Goes on while each drag moves the object; the limit ends it for a list that never brings the
    // object in.
    for (int i = 0; i < kMostScrolls && ScrollTowards(*object);)
        ++i;
    if (const std::optional<Vec2> point = ReachablePoint(*object))
        return *point;
    throw std::runtime_error(object->Path() + " is covered, off the screen or takes no taps");
}

// Drags the nearest list that cuts the object's middle off. False when none does, or it did not move.
bool Driver::ScrollTowards(const Object& object)
{
    const Vec2 centre = object.WorldRect().Centre();
    for (Handle<Object> view = object.Parent(); view; view = view->Parent()) {
        const Rect window = view->WorldRect();
        const Handle<Clip> clip = view->Get<Clip>();
        if (!clip || !clip->Enabled() || window.Contains(centre))
            continue;
        // Leaves an axis alone within 45% of the window from its centre, and moves at most 90% in
        // one drag. For a height of 400, a distance of 100 gives 0, 300 gives 300 and 1000 gives
        // 360.
        const Vec2 wanted = window.Centre() - centre, most = window.Size() * 0.45f;
        const auto along = [](float distance, float limit) {
            return std::abs(distance) <= limit
                       ? 0
                       : std::copysign(std::max(kLeastScroll, std::min(std::abs(distance), 2 * limit)), distance);
        };
        const Vec2 step{along(wanted.x, most.x), along(wanted.y, most.y)};
        // The drag is laid evenly around the window's centre, so a step of 300 runs from 150 on
        // one side to 150 on the other and stays inside a window of 400.
        const Vec2 from = window.Centre() - step * 0.5f;
        // A widget from elsewhere at the starting point would take the drag in place of the list.
        if (const Handle<Widget> widget = Widget::At(from); widget && !Related(*widget->Owner(), *view))
            return false;
        DragBetween(from, from + step);
        // A list at its end hardly moves, and the false that follows stops the loop in Aim.
        return (object.WorldRect().Centre() - centre).Length() > 1;
    }
    return false;
}

std::string Driver::TextOf(const Target& target)
{
    const Handle<Object> object = target.Resolve();
    if (const Handle<InputField> field = object->Get<InputField>())
        return field->GetText();
    if (const Handle<Text> text = object->Get<Text>())
        return text->GetText();
    throw std::runtime_error(object->Path() + " has no text");
}

std::string Driver::Tree()
{
    std::string lines;
    for (const Handle<Object>& root : scene::Roots())
        Describe(*root, 0, lines);
    return lines;
}

void Driver::Shot(const std::filesystem::path& png)
{
    host.SaveScreenshot(Application::Picture(), png);
}
