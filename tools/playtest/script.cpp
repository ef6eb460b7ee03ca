/*
 * Plays a script against the game by turning each line into a Driver call or printed text.
 * RunScript trims a line and hands it to RunCommand, which picks the branch by the first word and
 * takes numbers off the end with TakeLastWord. Exceptions from either end the script at that line.
 */
#include "playtest/script.h"

#include "engine/base/debug.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "playtest/driver.h"

#include <fmt/core.h>
#include <istream>

namespace {

// Numbers stand last, because a path may hold spaces.
std::string TakeLastWord(std::string& text)
{
    // "Big Door 30" returns "30" and leaves "Big Door"; a lone "30" throws, since no path would
    // remain.
    const std::size_t space = text.rfind(' ');
    if (space == text.npos)
        throw std::runtime_error("too few arguments");
    const std::string word = text.substr(space + 1);
    text = std::string(Trim(text.substr(0, space)));
    return word;
}

void RunCommand(Driver& driver, std::string_view line, std::ostream& output)
{
    const std::string command = Words(line)[0];
    // Cutting by the command's length works only because the caller passes a trimmed, non-empty
    // line.
    std::string rest(Trim(line.substr(command.size())));
    if (command == "tap") {
        driver.Tap(rest);
    } else if (command == "hold") {
        const int frames = ParseInt(TakeLastWord(rest));
        driver.Hold(rest, frames);
    } else if (command == "drag") {
        // Arguments come off backwards, so dy precedes dx: "Map 5 -3" gives dy -3, then dx 5.
        const float dy = ParseFloat(TakeLastWord(rest));
        const float dx = ParseFloat(TakeLastWord(rest));
        driver.Drag(rest, {dx, dy});
    } else if (command == "type") {
        driver.Type(rest);
    } else if (command == "back") {
        driver.Back();
    } else if (command == "wait") {
        driver.Wait(ParseInt(rest));
    } else if (command == "until") {
        driver.Until(rest);
    } else if (command == "text") {
        output << Driver::TextOf(rest) << '\n';
    } else if (command == "tree") {
        output << Driver::Tree();
    } else if (command == "shot") {
        driver.Shot(rest);
    } else {
        throw std::runtime_error("unknown command");
    }
}

} // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output)
{
    const int errorsBefore = debug::ErrorCount();
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Skipped lines count too, so the reported number matches the script.
        ++number;
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            RunCommand(driver, line, output);
            // Catches errors that raised the count without throwing here.
            if (debug::ErrorCount() != errorsBefore)
                throw std::runtime_error("the game caught an error");
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
        output.flush();
    }
}
