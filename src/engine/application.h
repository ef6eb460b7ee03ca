#pragma once

#include "engine/base/geometry.h"
#include "engine/draw_list.h"

#include <string>
#include <string_view>

class Host;

// The running engine. One exists at a time; ending it and making another is a restart of the game.
class Application {
public:
    Application(Host& host, std::string_view firstScene);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Input, pending starts, per-frame callbacks, layout, destruction, a scene change, drawing.
    void Frame();
    // Loaded, but yet to have its first frame.
    bool SceneIsNew() const { return m_sceneIsNew; }
    // The scene as it stands.
    static DrawList Picture();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static Vec2 ScreenSize();
    static void SetFullScreen(bool on);
    static void OpenUrl(const std::string& url);

private:
    void Draw();

    bool m_sceneIsNew = true;
    unsigned m_drawnRevision = 0;
    Vec2 m_drawnSize;
};
