/*
 * Reads the command line, then opens the window and runs the frame loop until the host ends it.
 * main only turns the options into dataFolder; Play does the rest, and a std::exception thrown
 * there comes back to main as a message on stderr and exit code 1.
 */
#include "engine/application.h"
#include "platform/folders.h"
#include "platform/window_host.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* kUsage = "usage: tomoshibi [--data-dir DIR] [--help]\n";
constexpr const char* kHelp = "\n"
                              "灯火の迷宮, a turn-based dungeon RPG. Play it with the mouse or by touch;\n"
                              "Escape is the back key.\n"
                              "\n"
                              "  --data-dir DIR  keep the saves in DIR instead of the user's data folder\n"
                              "  --help          show this text\n";

void Play(std::filesystem::path dataFolder)
{
    // Empty means that no --data-dir was given; main refuses an empty DIR, so the two cases stay
    // apart.
    if (dataFolder.empty())
        dataFolder = DefaultDataFolder();
    std::filesystem::create_directories(dataFolder);

    WindowHost host("灯火の迷宮", dataFolder);
    Application application(host, "title");
    while (host.AwaitFrame(Application::TargetFrameRate()))
        application.Frame();
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path dataFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::printf("%s%s", kUsage, kHelp);
            return 0;
        }
        // The i + 1 == argc test has to come before *argv[i + 1], because argv[argc] is a null
        // pointer.
        if (argument != "--data-dir" || i + 1 == argc || !*argv[i + 1]) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        dataFolder = argv[++i];
    }

    try {
        Play(dataFolder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tomoshibi: %s\n", error.what());
        return 1;
    }
    return 0;
}
