#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

class AdventureData;
class ClearData;
class OptionData;
class PlayerData;

// The four save files. A write replaces its file whole or not at all.
class SaveClass {
public:
    static constexpr std::string_view kPlayerFile = "player.dat";
    static constexpr std::string_view kOptionFile = "option.dat";
    static constexpr std::string_view kClearFile = "clear.dat";
    static constexpr std::string_view kTempFile = "temp.dat"; // the checkpoint of a run

    struct WriteError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static bool Exists(std::string_view file);

    // These two never throw: a failure queues an alert and leaves a copy of the old file behind.
    static void DataSave();
    static Ref<PlayerData> DataLoad();

    // Failures are ignored; a failed read gives the defaults.
    static void OptionSave();
    static Ref<OptionData> OptionLoad();
    static void OptionDelete();

    // These two throw WriteError.
    static void ClearSave();
    static void TempSave(AdventureData& adv);
    // For callers that go on: a failure queues the save-failure alert and gives false.
    static bool TryClearSave();
    static bool TryTempSave(AdventureData& adv);

    // Empty when the file is missing or cannot be read.
    static Ref<List<Ref<ClearData>>> ClearLoad();
    static Ref<AdventureData> TempLoad();

    // Failures are ignored.
    static void TempDelete();
    static void TempMove();
    // Adds "_error" to the name of a file that cannot be read, so that nothing overwrites it.
    static void SetAside(std::string_view file);

    static void QueueSaveFailure();

private:
    template <class Root> static void FileSerializeSave(const std::filesystem::path& path, Root& root);
    template <class Root> static Ref<Root> FileDeserializeLoad(const std::filesystem::path& path);
    template <class Root> static Ref<Root> LoadIfReadable(std::string_view file);
};
