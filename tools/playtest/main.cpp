/*
 * Turns the command line into one run of a play mode and its result into an exit code. Arguments
 * sorts the words and options, Run sets up the data folder and the driver, and the function for
 * the mode takes what it needs from the rest. Each of them calls ExpectNoMore before the game
 * starts, so a misspelt option ends the run early instead of being ignored. The code is 0 for
 * success, 1 for a failed run or an exception, and 2 for wrong usage.
 */
#include "engine/base/debug.h"
#include "engine/base/numbers.h"
#include "engine/resources/resources.h"
#include "playtest/bot.h"
#include "playtest/data_check.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <map>

namespace {

constexpr const char* kUsage = R"(usage: playtest [--data-dir DIR] [--seed N] MODE
Plays the real game with no window. The seed fixes the clock; without --data-dir the saves are thrown away.

  script FILE   runs the lines of FILE (- for standard input):
      tap PATH   hold PATH FRAMES   drag PATH DX DY   type TEXT   back
      wait FRAMES   until PATH   text PATH   tree   shot FILE.png
  bot --dungeon ID --runs N [--level L]   plays runs of a dungeon sensibly, each with the character that
      left the dungeon before at level L (1, a new one, by default)
  monkey --frames N   taps, holds, drags and types at random from a save with everything open
  data [FOLDER] checks the master files (by default those the game ships) and prints each problem
)";

// Carries no message and is no std::exception, so main can tell it apart and answer with the usage
// text.
struct UsageError {};

class Arguments {
public:
    Arguments(int argc, char** argv)
    {
        for (int i = 1; i < argc; ++i) {
            const std::string word = argv[i];
            if (!word.starts_with("--"))
                m_words.Add(word);
            else if (++i < argc)
                m_options[word] = argv[i];
            else
                throw UsageError{};
        }
    }

    std::string TakeWord()
    {
        if (m_words.Empty())
            throw UsageError{};
        const std::string word = m_words[0];
        m_words.RemoveAt(0);
        return word;
    }

    std::optional<std::string> TakeOptionalWord() { return m_words.Empty() ? std::nullopt : std::optional(TakeWord()); }

    std::optional<std::string> TakeOption(const std::string& name)
    {
        // Taking an option out of the map is what lets ExpectNoMore find those that nobody asked
        // for.
        const auto option = m_options.extract(name);
        return option ? std::optional(option.mapped()) : std::nullopt;
    }

    // Without a fallback the option is required.
    int TakeNumber(const std::string& name, std::optional<int> fallback = std::nullopt)
    {
        const std::optional<std::string> text = TakeOption(name);
        // The fallback serves only when the option is absent: `--seed abc` is wrong usage, not
        // seed 0.
        if (const std::optional<int> number = text ? TryParseInt(*text) : fallback)
            return *number;
        throw UsageError{};
    }

    void ExpectNoMore() const
    {
        if (!m_words.Empty() || !m_options.empty())
            throw UsageError{};
    }

private:
    List<std::string> m_words;
    std::map<std::string, std::string> m_options;
};

bool PlayScript(Driver& driver, Arguments& arguments)
{
    const std::string name = arguments.TakeWord();
    arguments.ExpectNoMore();
    std::ifstream file(name);
    // For "-" it does not matter whether the file opened, since standard input is read instead.
    if (name != "-" && !file)
        throw std::runtime_error("cannot read " + name);
    driver.Launch();
    RunScript(driver, name == "-" ? std::cin : file, std::cout);
    // A script that ran to its end still fails if errors were counted on the way.
    return debug::ErrorCount() == 0;
}

bool CheckMasterFiles(Driver& driver, Arguments& arguments)
{
    const std::optional<std::string> folder = arguments.TakeOptionalWord();
    arguments.ExpectNoMore();
    driver.Launch(); // the readers need a running game
    const int problems = CheckData(folder ? std::filesystem::path(*folder) : resources::File("data"), std::cout);
    std::cout << (problems == 0 ? "no problems\n" : fmt::format("{} problems\n", problems));
    return problems == 0;
}

bool PlayMonkey(Driver& driver, Arguments& arguments, int seed)
{
    const int frames = arguments.TakeNumber("--frames");
    arguments.ExpectNoMore();
    // This finds the global function of the same name through its Driver argument, because Driver
    // is declared in the global namespace; PlayBot below relies on the same.
    return PlayMonkey(driver, frames, seed, std::cout);
}

bool PlayBot(Driver& driver, Arguments& arguments)
{
    const int dungeon = arguments.TakeNumber("--dungeon");
    const int runs = arguments.TakeNumber("--runs");
    const int level = arguments.TakeNumber("--level", 1);
    arguments.ExpectNoMore();
    return PlayBot(driver, dungeon, runs, level, std::cout);
}

bool Run(Arguments arguments)
{
    // Declared before the driver, so it is destroyed after it, and the folder outlasts the game
    // that writes to it.
    const TemporaryFolder scratch;
    const std::filesystem::path dataFolder = arguments.TakeOption("--data-dir").value_or(scratch.Path());
    const int seed = arguments.TakeNumber("--seed", 0);
    const std::string mode = arguments.TakeWord();
    // Makes a `--data-dir` that does not exist yet and leaves an existing one as it is.
    std::filesystem::create_directories(dataFolder);

    Driver driver(dataFolder, seed);
    if (mode == "script")
        return PlayScript(driver, arguments);
    if (mode == "bot")
        return PlayBot(driver, arguments);
    if (mode == "monkey")
        return PlayMonkey(driver, arguments, seed);
    if (mode == "data")
        return CheckMasterFiles(driver, arguments);
    throw UsageError{};
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be caught before Arguments, which would take `--help` for an option without a value
    // and throw.
    if (argc == 2 && argv[1] == std::string_view("--help")) {
        std::cout << kUsage;
        return 0;
    }
    try {
        return Run({argc, argv}) ? 0 : 1;
    } catch (const UsageError&) {
        std::cerr << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
