/*
 * Instantiates and destroys each XML template found under the ui folder, apart from the theme and
 * the pieces, and expects no exception.
 */
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "support/game_test.h"

using Templates = GameTest;

TEST_F(Templates, EveryShippedOneLoads)
{
    Launch();
    const std::filesystem::path folder = resources::File("ui");
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = file.path().lexically_relative(folder).replace_extension();
        if (file.path().extension() != ".xml" || path == "theme" || path.starts_with("pieces/"))
            continue;
        EXPECT_NO_THROW(Destroy(Instantiate(path))) << path;
        ++count;
    }
    // Without this, an empty folder would pass.
    EXPECT_GT(count, 0);
}
