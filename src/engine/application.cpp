/*
 * Keeps the one running application: the constructor registers the host and loads the first scene,
 * Frame takes the world through one step, and the destructor resets the shared state so that
 * another can be made. The host pointer and frame rate are file-wide, so the static methods need
 * no instance, but those that go through Host::Current throw when none is running.
 */
#include "engine/application.h"

#include "engine/base/debug.h"
#include "engine/base/random.h"
#include "engine/base/restart.h"
#include "engine/host.h"
#include "engine/scene/input.h"
#include "engine/scene/painter.h"
#include "engine/scene/world.h"

#include <stdexcept>

namespace {

constexpr int kDefaultFrameRate = 30;

Host* currentHost = nullptr;
int targetFrameRate = kDefaultFrameRate;

void ShutDown()
{
    World::Get().Clear();
    OnRestart::RunAll();
    CosmeticRandom() = Random();
    targetFrameRate = kDefaultFrameRate;
    // Cleared last, so that Host::Current still works while the world is cleared and the restart
    // callbacks run.
    currentHost = nullptr;
}

} // namespace

Host& Host::Current()
{
    if (!currentHost)
        throw std::logic_error("no application is running");
    return *currentHost;
}

Application::Application(Host& host, std::string_view firstScene)
{
    if (currentHost)
        throw std::logic_error("an application is running already");
    currentHost = &host;
    try {
        World::Get().RequestScene(firstScene);
        World::Get().ChangeScene();
    } catch (...) {
        // The destructor does not run when the constructor throws, so the cleanup is done here.
        ShutDown();
        throw;
    }
}

Application::~Application()
{
    ShutDown();
}

void Application::Frame()
{
    World& world = World::Get();
    // A scene that has not started yet must be neither tapped nor seen.
    if (!m_sceneIsNew)
        debug::Guarded("input", input::Dispatch);
    world.RunStarts();
    world.RunUpdates();
    // What the updates made starts now, so that it is never drawn unfilled.
    world.RunStarts();
    world.RunArranges();
    world.RunDestruction();
    // A new scene is not drawn in this frame and gets no input in the next, since its starts have
    // not run.
    m_sceneIsNew = world.ChangeScene();
    if (!m_sceneIsNew)
        debug::Guarded("drawing", [this] { Draw(); });
}

void Application::Draw()
{
    Host& host = Host::Current();
    const unsigned revision = World::Get().lookRevision;
    if (!host.Watching() || (revision == m_drawnRevision && host.ScreenSize() == m_drawnSize))
        return;
    // Noted before painting, so a picture that throws is not tried again until the look or the
    // size changes.
    m_drawnRevision = revision;
    m_drawnSize = host.ScreenSize();
    host.Present(Picture());
}

DrawList Application::Picture()
{
    return Painter::PaintScene();
}

int Application::TargetFrameRate()
{
    return targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    targetFrameRate = std::max(framesPerSecond, 1);
}

Vec2 Application::ScreenSize()
{
    return Host::Current().ScreenSize();
}

void Application::SetFullScreen(bool on)
{
    Host::Current().SetFullScreen(on);
}

void Application::OpenUrl(const std::string& url)
{
    Host::Current().OpenUrl(url);
}
