/*
 * Plays at random until enough frames have passed, and reports what went wrong on the way.
 * PlayMonkey prepares a save, hangs a Watch on the driver's afterFrame, and lets a Monkey act
 * again and again. After each action it compares the watch's counts with those from before, and
 * prints the last actions when they grew. All choices come from one generator made from the seed,
 * so adding or reordering a draw changes every later action of a run.
 */
#include "playtest/monkey.h"

#include "engine/base/random.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widget.h"
#include "playtest/driver.h"
#include "playtest/prepared.h"
#include "playtest/watch.h"

#include <fmt/format.h>
#include <iostream>

namespace {

constexpr int kRestartChance = 4000; // one action in so many starts the game anew
constexpr Vec2 kScreenHalf{400, 640};

// What a finger might type into a field: nothing, numbers out of range, long and Japanese text.
const List<std::string> kTexts{"",
                               "0",
                               "-5",
                               "12",
                               "99999999999",
                               "あかり",
                               "灯火の迷宮、。」）",
                               "ｱｲｳｴｵabcdef0123456789あいうえおかきくけこさしすせそ",
                               "%0a&text=#"};

// A hidden object ends the search of its whole branch, so nothing below it is collected.
void Collect(Object& object, List<Handle<Object>>& into)
{
    if (!object.IsShown())
        return;
    if (object.Get<Widget>() || object.Get<BoxCollider>())
        into.Add(Handle<Object>(&object));
    for (const Handle<Object>& child : object.Children())
        Collect(*child, into);
}

class Monkey {
public:
    Monkey(Driver& driver, int seed) : m_driver(driver), m_random(seed) {}

    void Act()
    {
        // The roll shares out the actions: 0 to 2 go back, 3 to 9 type, 10 to 14 wait, 15 to 79
        // tap, 80 to 89 hold and 90 to 99 drag. With no field focused, a roll of 7 falls through
        // to waiting.
        const int roll = m_random.Next(0, 100);
        if (m_random.Next(0, kRestartChance) == 0)
            return Restart();
        if (roll < 3) {
            Note("back");
            return m_driver.Back();
        }
        if (roll < 10 && InputField::Focused()) {
            const std::string& text = kTexts[m_random.Next(0, kTexts.Count())];
            Note("type " + text);
            return m_driver.Type(text);
        }
        if (roll < 15)
            return m_driver.Wait(m_random.Next(1, 60));
        // Has to come before the note, since choosing the point also sets m_aimed.
        const Vec2 point = roll < 25 ? AnyPoint() : PointOnSomething();
        Note(fmt::format("{} at ({:.0f}, {:.0f}) on {}",
                         roll < 80   ? "tap"
                         : roll < 90 ? "hold"
                                     : "drag",
                         point.x, point.y, m_aimed));
        if (roll < 80)
            return Press(point, 1);
        if (roll < 90)
            return Press(point, m_random.Next(2, 45));
        Drag(point);
    }

    // The last actions, to tell what led to an error.
    void Tell(std::ostream& out) const
    {
        for (const std::string& line : m_recent)
            out << "  " << line << '\n';
    }

private:
    void Note(std::string line)
    {
        m_recent.Add(std::move(line));
        if (m_recent.Count() > kRecent)
            m_recent.RemoveAt(0);
    }

    void Restart()
    {
        Note("restart");
        // The driver keeps its host and data folder, so the new game starts from whatever was
        // saved.
        m_driver.Launch();
        m_driver.Wait(m_random.Next(1, 30));
    }

    Vec2 AnyPoint()
    {
        m_aimed = "anything";
        return {m_random.NextFloat(-kScreenHalf.x, kScreenHalf.x), m_random.NextFloat(-kScreenHalf.y, kScreenHalf.y)};
    }

    Vec2 PointOnSomething()
    {
        List<Handle<Object>> candidates;
        for (const Handle<Object>& root : scene::Roots())
            Collect(*root, candidates);
        // A pick may be covered or off the screen, and nothing is scrolled here, so a few picks
        // are tried before any point will do.
        for (int tries = 0; tries < 8 && !candidates.Empty(); ++tries) {
            const Handle<Object>& pick = candidates[m_random.Next(0, candidates.Count())];
            if (const std::optional<Vec2> point = Driver::ReachablePoint(*pick)) {
                m_aimed = pick->Path();
                return *point;
            }
        }
        return AnyPoint();
    }

    void Press(Vec2 point, int frames)
    {
        m_driver.PressAt(point);
        m_driver.Wait(frames - 1);
        m_driver.Release();
        m_driver.Wait(m_random.Next(0, 4));
    }

    void Drag(Vec2 from)
    {
        // The end may lie off the screen: from x = 350, a move of 250 ends at 600, past the edge
        // at 400.
        const Vec2 to = from + Vec2{m_random.NextFloat(-300, 300), m_random.NextFloat(-500, 500)};
        m_driver.PressAt(from);
        for (int step = 1; step <= 5; ++step)
            m_driver.MoveTo(from + (to - from) * (step / 5.0f));
        // Lets go without standing still first, unlike the driver's own Drag, so a list may coast
        // on.
        m_driver.Release();
    }

    static constexpr int kRecent = 12;

    Driver& m_driver;
    Random m_random;
    std::string m_aimed;
    List<std::string> m_recent;
};

} // namespace

bool PlayMonkey(Driver& driver, int frames, int seed, std::ostream& out)
{
    prepared::RichSave(driver);
    // Made after the save is prepared, so the frames spent on that do not count.
    Watch watch(driver.host.DataFolder());
    driver.afterFrame = [&watch] { watch.Frame(); };
    Monkey monkey(driver, seed);
    // The count is looked at between actions only, so a long hold may carry the run past the
    // limit.
    while (watch.Frames() < frames) {
        const int errors = watch.Errors() + watch.Stuck();
        monkey.Act();
        if (watch.Errors() + watch.Stuck() > errors) {
            std::cerr << "after these actions:\n";
            monkey.Tell(std::cerr);
        }
    }
    // The callback refers to the local watch, while the driver lives on after this function.
    driver.afterFrame = nullptr;
    std::cerr << fmt::format("{} of the frames were played in runs\n", watch.FramesInRuns());
    // The result goes to `out` alone and the remarks to standard error, so a caller can read the
    // JSON by itself.
    out << fmt::format(R"({{"frames": {}, "errors": {}, "stuck": {}}})", watch.Frames(), watch.Errors(), watch.Stuck())
        << '\n';
    return watch.Errors() == 0 && watch.Stuck() == 0;
}
