#include "core/startup/text_file.h"

#include "engine/base/debug.h"
#include "engine/base/files.h"
#include "engine/resources/resources.h"

void TextFile::OpenTextFile(std::string_view strFileName)
{
    m_strPath = resources::File("data") / strFileName;
    m_fetching = true;
}

void TextFile::Update()
{
    if (m_fetching)
        LoadText();
}

// A file that cannot be read never arrives, and the loading screen waits at its table.
void TextFile::LoadText()
{
    m_fetching = false;
    debug::Guarded(m_strPath.filename().string(), [this] { m_srRead = files::Read(m_strPath); });
}
