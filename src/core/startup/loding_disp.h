#pragma once

#include "core/master_row.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

class DungeonData;
class TextFile;

// The loading screen: builds the master tables, and asks a new player for a name.
class LodingDisp : public Component {
public:
    void Start() override;
    void Update() override;

    static void InitNameSet();

    // The rows up to the first empty line. Lines end in LF, CR LF or CR.
    static List<MasterRow> ReadMasterFile(std::string_view text);
    // One dungeon for each run of rows that begins with a header row.
    static List<Ref<DungeonData>> ReadDungeonMasterFile(const List<MasterRow>& rows);

    // For maintenance: master files in the folder of the saves.
    static List<MasterRow> ReadMasterFileFromDataFolder(std::string_view strFileName);
    static void CrateMasterFile(std::string_view text, std::string_view strFilePath);

    // The game goes on to the town only once this is set.
    static inline bool m_NameSetFlg = true;

private:
    void Blink();
    bool WaitForReaders();
    bool BuildTables();

    float addFlg = 1;               // the label is brightening, or with -1 fading
    bool m_InitFlg = true;          // still waiting for the readers
    float m_fIntLoadRate = 0;       // percent
    List<Handle<TextFile>> m_files; // in the order of MasterTables()
};
