#pragma once

#include "engine/scene/component.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Fetches one of the master files that ship with the game, without holding up whoever asks for it.
class TextFile : public Component {
public:
    void OpenTextFile(std::string_view strFileName);
    void Update() override;

    std::optional<std::string> m_srRead; // the whole text; it never arrives for a file that is missing
    std::filesystem::path m_strPath;

private:
    void LoadText();

    bool m_fetching = false;
};
