#include "core/startup/text_file.h"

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

void TextFile::LoadText()
{
    m_fetching = false;
    m_srRead = files::Read(m_strPath);
}
