#pragma once

#include "engine/application.h"
#include "engine/scene/object.h"
#include "platform/headless_host.h"

#include <functional>
#include <optional>

// A folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// An object to act on: a handle, or a name or path as scene::Find takes it.
class Target {
public:
    Target(const char* path) : m_path(path) {}
    Target(std::string path) : m_path(std::move(path)) {}
    Target(Handle<Object> object) : m_object(object) {}

    // Throws when it is missing or hidden.
    Handle<Object> Resolve() const;

private:
    std::string m_path;
    Handle<Object> m_object;
};

// Runs the real game with no window, and plays it through the same pointer path as a finger.
// A target inside a list is first dragged into view; one that is missing, hidden or covered throws.
class Driver {
public:
    static constexpr int kPatience = 600; // frames

    Driver(const std::filesystem::path& dataFolder, int seed);

    // Starts the game, or starts it anew as after closing it, and runs its first frame.
    void Launch(std::string_view firstScene = "title");
    void Quit() { m_application.reset(); }

    void Wait(int frames = 1);
    void Until(std::string_view path);
    // False when it did not come true in time.
    bool WaitFor(const std::function<bool()>& condition, int frames = kPatience);

    void Tap(const Target& target) { Hold(target, 1); }
    void Hold(const Target& target, int frames);
    // In canvas units, y up.
    void Drag(const Target& target, Vec2 distance);
    // Replaces the text of the input field that was tapped last.
    void Type(std::string_view text);
    void Back();

    // The finger itself, at world points. Each runs one frame.
    void PressAt(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    // A point at which a press reaches the object as it lies now, if there is one.
    static std::optional<Vec2> ReachablePoint(const Object& object);
    // Such a point, after scrolling if need be.
    Vec2 Aim(const Target& target);

    // Of the object's Text or InputField.
    static std::string TextOf(const Target& target);
    static std::string Tree();
    void Shot(const std::filesystem::path& png);

    HeadlessHost host;
    // Runs after every frame, for a tool that watches the game.
    std::function<void()> afterFrame;

private:
    void SendPointer(InputEvent::Kind kind, Vec2 point);
    void DragBetween(Vec2 from, Vec2 to);
    bool ScrollTowards(const Object& object);

    std::optional<Application> m_application;
    Vec2 m_finger;
};
