/*
 * Covers two unrelated things: the camera's viewport on screens of different shapes, and the items
 * made by GameMain::DebugItemCreate. The first launches the game and resizes the host's screen
 * between frames; the second needs a started game, because the items land in the player's bag.
 */
#include "actions/item_data.h"
#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/player_data.h"
#include "core/screen/aspect_edit.h"
#include "engine/scene/camera.h"
#include "support/game_test.h"

using ScreenFitting = GameTest;

TEST_F(ScreenFitting, TheCameraKeepsThePortraitShapeOnEveryScreen)
{
    Launch();
    struct Case {
        Vec2 screen;
        Rect viewport;
    };
    // The visible area keeps a width to height of 0.625 and is centred. At 720 x 1280 the height
    // shrinks to 0.9, as 720 / 1152 = 0.625, leaving 0.05 above and below. At 1536 x 2048 the
    // width shrinks to 1280, which is 0.8333 of the screen.
    for (const auto& [screen, viewport] : {Case{{720, 1280}, {0, 0.05f, 1, 0.9f}},
                                           {{1080, 1920}, {0, 0.05f, 1, 0.9f}},
                                           {{800, 1280}, {0, 0, 1, 1}},
                                           {{1536, 2048}, {0.0833f, 0, 0.8333f, 1}},
                                           {{1000, 1000}, {0.1875f, 0, 0.625f, 1}}}) {
        host.screenSize = screen;
        Wait();
        const Rect shown = scene::Require("Main Camera")->Get<Camera>()->Viewport();
        for (const auto& [got, wanted] : {std::pair{shown.x, viewport.x},
                                          {shown.y, viewport.y},
                                          {shown.width, viewport.width},
                                          {shown.height, viewport.height}})
            EXPECT_NEAR(got, wanted, 1e-4) << screen.x << " x " << screen.y;
    }
}

TEST_F(ScreenFitting, ADebugItemTakesTheTraitsGivenAndThreeSlots)
{
    StartNewGame();
    const int bagged = GameMain::m_PlayerData->m_BagItemArray.Count();
    const int sword =
        GameMain::m_ItemMaster.FindIf([](const Ref<ItemData>& item) { return item->IsEquipment(); })->m_nItemId;
    // After the item and its upgrade count come three trait numbers, where -1 means none. Zero is
    // a real trait, as the next call shows.
    GameMain::DebugItemCreate(sword, 2, -1, -1, -1);
    GameMain::DebugItemCreate(sword, 0, 1, -1, 0);
    const List<Ref<ItemData>>& bag = GameMain::m_PlayerData->m_BagItemArray;
    ASSERT_EQ(bag.Count(), bagged + 2);
    const ItemData& plain = *bag[bagged];
    EXPECT_EQ(plain.m_nSlotNum, 3);
    EXPECT_TRUE(plain.m_arrSlot.Empty());
    EXPECT_EQ(plain.m_nUpgradeLimit, 50);
    EXPECT_EQ(plain.m_nUpgradeNum, 2);
    const ItemData& traited = *bag[bagged + 1];
    // Traits 1, -1 and 0 give two entries: the gap is skipped, not stored as an empty slot.
    ASSERT_EQ(traited.m_arrSlot.Count(), 2);
    EXPECT_EQ(traited.m_arrSlot[0], EquipeTypeData::GetEquipeTypeFromMaster(1)) << "the master row itself";
    EXPECT_EQ(traited.m_arrSlot[1], EquipeTypeData::GetEquipeTypeFromMaster(0));
}
