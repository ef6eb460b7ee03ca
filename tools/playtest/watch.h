#pragma once

#include <filesystem>
#include <string>

// Watches a game that a tool plays, frame by frame, for what must never happen: an error caught by the
// engine or the turn loop, a broken invariant (a unit and its cell disagree, two units share a cell,
// gold below 0, a save that does not read back), and a game that is stuck: for 600 frames the player
// can neither act nor answer a dialog, or the player lies fallen longer than a fall lasts and neither
// the death dialog nor a revival comes.
class Watch {
public:
    static constexpr int kStuckFrames = 600;
    // The frames that the player lies fallen at most before the death is handled.
    static const int kLongestFall;

    explicit Watch(std::filesystem::path dataFolder);

    // After each frame.
    void Frame();

    int Frames() const { return m_frames; }
    int Errors() const;
    int Stuck() const { return m_stuck; }
    int FramesInRuns() const { return m_framesInRuns; }

private:
    void Broken(const std::string& what);
    void ReportStuck(const std::string& what);
    void CheckFloor();
    void CheckGold();
    void CheckSaves();
    void CheckProgress();

    std::filesystem::path m_dataFolder;
    int m_errorsBefore;
    int m_broken = 0;
    int m_stuck = 0;
    int m_frames = 0;
    int m_framesInRuns = 0;
    int m_framesWaiting = 0;
    int m_framesFallen = 0;
    std::filesystem::file_time_type m_playerSaved{};
};

// Whether the player can act now, or a dialog waits for an answer. A fallen player cannot: every
// control is shut while the player lies fallen.
bool PlayerCanAct();
bool DialogWaits();
