#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

#include <string>
#include <string_view>

class DungeonObject;
class MapData;
class MasterRow;

// One block of Dungeon.txt, or a run's own copy of it.
class DungeonData {
public:
    static constexpr std::string_view C_DIV_STR_HED = "HD";
    static constexpr std::string_view C_DIV_STR_FLOOR = "FL";
    static constexpr std::string_view C_DIV_STR_SOUND = "SD";
    static constexpr std::string_view C_DIV_STR_MAP = "MP";
    static constexpr std::string_view C_DIV_STR_ENEMY = "EN";
    static constexpr std::string_view C_DIV_STR_TRAP = "TR";
    static constexpr std::string_view C_DIV_STR_ITEM = "IT";

    static constexpr int C_DATA_COL_HED_DIV = 0;
    static constexpr int C_DATA_COL_HED_ID = 1;
    static constexpr int C_DATA_COL_HED_NAME = 2;
    static constexpr int C_DATA_COL_HED_COMMENT = 3;
    static constexpr int C_DATA_COL_HED_FLOOR = 4;
    static constexpr int C_DATA_COL_HED_DIFFICULT = 5;
    static constexpr int C_DATA_COL_HED_PROGRESS = 6;
    static constexpr int C_DATA_COL_HED_OLD_FLG = 7;
    static constexpr int C_DATA_COL_HED_SSCORE = 8;
    static constexpr int C_DATA_COL_HED_LIMIT = 9;
    static constexpr int C_DATA_COL_HED_MAP_IMAGE = 10;

    static constexpr int C_DATA_COL_FLR_DIV = 0;
    static constexpr int C_DATA_COL_FLR_START = 1;
    static constexpr int C_DATA_COL_FLR_MAPCHIP = 2;
    static constexpr int C_DATA_COL_FLR_ROOM = 3;
    static constexpr int C_DATA_COL_FLR_ENEMY = 4;
    static constexpr int C_DATA_COL_FLR_TRAP = 5;
    static constexpr int C_DATA_COL_FLR_ITEM = 6;
    static constexpr int C_DATA_COL_FLR_LEVEL = 7;
    static constexpr int C_DATA_COL_FLR_WIDTH = 8;
    static constexpr int C_DATA_COL_FLR_HEIGHT = 9;
    static constexpr int C_DATA_COL_FLR_PATTERN = 10;
    static constexpr int C_DATA_COL_FLR_OPTION = 11;

    static constexpr int C_DATA_COL_MAP_DIV = 0;
    static constexpr int C_DATA_COL_MAP_FLOOR = 1;
    static constexpr int C_DATA_COL_MAP_DATA = 2;

    static constexpr int C_IMAGE_DUNGEON = 0;
    static constexpr int C_IMAGE_KAZAN = 1; // volcano
    static constexpr int C_IMAGE_ICE = 2;
    static constexpr int C_IMAGE_SABAKU = 3; // desert
    static constexpr int C_IMAGE_FOREST = 4;
    static constexpr int C_IMAGE_MAKAI = 5; // the demon world
    static constexpr int C_IMAGE_HELL = 6;

    // Bits of m_nLimit.
    static constexpr int kNothingCarriedIn = 2;
    static constexpr int kHalfExperience = 4;

    // Its last floor can lead back to the first.
    static constexpr int kLoopingDungeon = 10019;
    static constexpr int kFloorsPerLoop = 50;

    // A band of floors, from m_Floor on.
    struct FloorInf {
        static constexpr int kDarkFloor = 1; // of m_MapOption

        FloorInf() = default;
        explicit FloorInf(const MasterRow& row);
        Ref<FloorInf> Clone() const { return MakeRef<FloorInf>(*this); }

        int m_Floor = 0;
        int m_ChipId = 0;
        int m_RoomNum = 0;
        int m_EnemeyNum = 0;
        int m_TrapNum = 0;
        int m_ItemNum = 0;
        int m_LevelUp = 0; // levels added to the enemies
        int m_MapWidth = 0;
        int m_MapHeight = 0;
        int m_MapPattern = 0; // picks the generator
        int m_MapOption = 0;
    };

    // The music from a floor on.
    struct SoundInf {
        SoundInf() = default;
        explicit SoundInf(const MasterRow& row);

        int m_nFloorNo = -1;
        std::string m_strSoundName;
    };

    DungeonData() = default;
    explicit DungeonData(const List<MasterRow>& block);
    void SetHedData(const MasterRow& row);

    // The master record itself.
    static Ref<DungeonData> GetFromMaster(int getId);
    // The copy for one run, with its own words for unidentified items. Draws from GameMain::rnd.
    Ref<DungeonData> Create() const;

    // Empty when the first band starts higher.
    Ref<FloorInf> GetFloorInf(int nFloor) const;
    // The templates of one DungeonObject::C_OBJ_DIV_*.
    List<Ref<DungeonObject>> GetDungeonObjectList(int nDiv) const;
    // m_strFloor as a number.
    int LastFloor() const;

    int m_nDungeonId = 0;
    std::string m_strDungeonName;
    std::string m_strComment;
    std::string m_strDifficult = "0";
    std::string m_strFloor = "1";
    List<Ref<FloorInf>> m_FloorInf;
    List<SoundInf> m_SoundList;
    List<Ref<DungeonObject>> m_DungeonObject; // templates of what may appear on a floor
    List<Ref<MapData>> m_ExtraMapArray;       // the fixed floors
    int m_Progress = 0;                       // listed once the player's progress has reached this
    int m_nSLankScore = 0;                    // a clear above this earns the third star
    int m_nLimit = 0;
    List<std::string> m_UnreadyString; // in a run's copy, the words not yet given to an item
    int m_nMapImage = C_IMAGE_DUNGEON;
    int m_nOldDungeonFlg = 0; // 1: listed only once PlayerData::m_OldDungeon is set
};
