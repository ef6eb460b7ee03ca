#pragma once

#include "engine/scene/object.h"

#include <optional>
#include <unordered_map>

// The engine's own view of the scene: who is in it, and whose callback is due. The game uses
// scene.h instead.
class World {
public:
    static World& Get();

    // Puts a tree at the top of the scene.
    Handle<Object> Enter(std::unique_ptr<Object> tree);
    void Enlist(Component& component);
    void Index(Object& object);
    void Unindex(Object& object);
    const std::vector<Object*>& Named(std::string_view name) const;

    void Doom(Object& object);
    void Doom(Component& component);
    void Keep(Object& object) { object.m_kept = true; }
    void RequestScene(std::string_view name) { m_nextScene = name; }
    const std::string& SceneName() const { return m_sceneName; }
    static std::uint64_t Age(const Object& object) { return object.m_serial; }

    // The phases of a frame.
    void RunStarts();
    void RunUpdates();
    void RunArranges();
    void RunDestruction();
    bool ChangeScene();

    void Pause(bool paused);
    void Clear();

    // An error that leaves the callback is reported with the component's place.
    static void Call(Component& component, void (Component::*callback)());

    // The look revision rises with everything that shows, the shape revision only with what moves,
    // hides or reorders objects.
    void LookChanged() { ++lookRevision; }
    void ShapeChanged() { ++lookRevision, ++shapeRevision; }

    unsigned lookRevision = 1;
    unsigned shapeRevision = 1;
    std::vector<std::unique_ptr<Object>> roots;
    List<Handle<Component>> canvases;
    List<Handle<Component>> colliders;
    List<Handle<Component>> widgets;

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    void EnterTree(Object& object);
    void StartWithAncestors(Object& object);

    std::unordered_map<std::string, std::vector<Object*>, NameHash, std::equal_to<>> m_names;
    List<Handle<Component>> m_unstarted;
    List<Handle<Component>> m_updaters;
    List<Handle<Component>> m_arrangers;
    List<Handle<Object>> m_doomedObjects;
    List<Handle<Component>> m_doomedComponents;
    std::uint64_t m_lastSerial = 0;
    unsigned m_arrangedRevision = 0;
    std::string m_sceneName;
    std::optional<std::string> m_nextScene;
};

// The object at which `path` starts if it leads to `object`, or null.
const Object* PathStart(const Object& object, std::string_view path);
