#pragma once

#include "engine/resources/template.h"
#include "support/game_test.h"

#include <fmt/core.h>
#include <fstream>

// The engine alone: a scene with one empty "Canvas", and templates that the test writes itself.
class EngineTest : public GameTest {
protected:
    EngineTest()
    {
        const std::filesystem::path shipped = host.ResourceFolder();
        std::filesystem::create_directories(DataFolder() / "ui/Scene");
        for (const char* shared : {"image", "ui/theme.xml", "ui/pieces", "ui/Prefab"})
            std::filesystem::create_symlink(shipped / shared, DataFolder() / shared);
        host.SetResourceFolder(DataFolder());
        Write("Scene/empty", "<Scene><Canvas/></Scene>");
        Launch("empty");
    }

    void Write(const std::string& path, std::string_view xml) const
    {
        std::ofstream(DataFolder() / "ui" / (path + ".xml")) << xml;
    }

    Handle<Object> Make(std::string_view xml) const
    {
        // The engine keeps a template once it has read it, so each gets a path of its own.
        static int count = 0;
        const std::string path = fmt::format("written{}", ++count);
        Write(path, xml);
        const Handle<Object> object = Instantiate(path, scene::Require("Canvas"));
        object->SetName(object->Name().substr(0, object->Name().find("(Clone)")));
        return object;
    }
};
