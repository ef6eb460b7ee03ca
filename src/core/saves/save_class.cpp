/*
 * Keeps the player, the options, the cleared dungeons and a run in progress as separate records in
 * the data folder. Writing goes through FileSerializeSave, which throws, and reading through
 * LoadIfReadable, which logs a failure and returns null. The Try variants and DataSave turn a
 * thrown error into a queued alert, while ClearSave and TempSave let it reach the caller. The
 * player record is also copied before it is written or read, so a failed step leaves something to
 * go back to.
 */
#include "core/save_class.h"

#include "actions/item_data.h"
#include "actions/skill_data.h"
#include "core/adventure_data.h"
#include "core/clear_data.h"
#include "core/equipe_type_data.h"
#include "core/game_main.h"
#include "core/job.h"
#include "core/option_data.h"
#include "core/player_data.h"
#include "core/saves/save_checks.h"
#include "core/status.h"
#include "engine/base/clock.h"
#include "engine/base/debug.h"
#include "engine/base/files.h"
#include "engine/resources/resources.h"
#include "engine/serial/archive.h"
#include "units/friend_data.h"
#include "units/unit_data.h"

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLibraryName = "Tomoshibi";
constexpr std::string_view kRescueSuffix = "_error";

fs::path InDataFolder(std::string_view file)
{
    return files::DataFolder() / file;
}

// The finest part is the second, so two stamps taken within the same second are equal and name the
// same file.
std::string Stamp()
{
    return Clock::Format(Clock::Ticks(), "%Y%m%d%H%M%S");
}

// Whether `action` went through. The reason why it did not goes to the debug log.
template <class Action> bool Attempt(Action action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        debug::Log(error.what());
        return false;
    }
}

// A copy cut short by a full disk is no copy, and would pass for a backup.
void Copy(const fs::path& from, const fs::path& to)
{
    try {
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    } catch (...) {
        // The overload with an error code cannot throw a filesystem error here, so the caller gets
        // the error of the copy and not one of the clean-up.
        std::error_code ignored;
        fs::remove(to, ignored);
        throw;
    }
}

void TryRemove(const fs::path& file)
{
    // Removing a file that is not there is no error for fs::remove, so callers need not check
    // first.
    Attempt([&] { fs::remove(file); });
}

// The copy of an earlier load. A rescue copy is never one.
fs::path OldLoadCopy()
{
    // The iteration order is unspecified, so the first match need not be the oldest. An empty path
    // means there is none.
    for (const fs::directory_entry& entry : fs::directory_iterator(files::DataFolder())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("load") && !name.ends_with(kRescueSuffix))
            return entry.path();
    }
    return {};
}

// Opens nothing itself. The entry waits until GameMain::Update finds no alert on screen, so this
// can be called in the middle of a load.
void QueueFailure(const std::string& title, const std::string& whatFailed)
{
    const std::string text = whatFailed + resources::Setting("support_address") + "への問い合わせをお願いします";
    GameMain::m_arrDispMessage.Add({0, title, text});
}

template <class Save> bool SaveOrAlert(Save save)
{
    const bool saved = Attempt(save);
    if (!saved)
        SaveClass::QueueSaveFailure();
    return saved;
}

} // namespace

template <class Root> void SaveClass::FileSerializeSave(const fs::path& path, Root& root)
{
    try {
        // The record is serialized in full before WriteSafely is entered, so an error in
        // serial::Save leaves the file on disk untouched.
        files::WriteSafely(path, serial::Save(root, kLibraryName));
    } catch (const std::exception& error) {
        throw WriteError(fmt::format("{} cannot be written: {}", path.filename().string(), error.what()));
    }
}

template <class Root> Ref<Root> SaveClass::FileDeserializeLoad(const fs::path& path)
{
    const Ref<Root> root = serial::Load<Root>(files::Read(path));
    // Throwing here sends an incomplete record down the same path as a malformed one, so
    // LoadIfReadable gives null for both.
    if (!IsSound(*root))
        throw serial::FormatError("a part of the record is missing");
    return root;
}

// Null stands for a missing file as well as an unreadable one. A caller that must tell them apart
// checks Exists first, as DataLoad does.
template <class Root> Ref<Root> SaveClass::LoadIfReadable(std::string_view file)
{
    try {
        return Exists(file) ? FileDeserializeLoad<Root>(InDataFolder(file)) : nullptr;
    } catch (const std::exception& error) {
        debug::Log(fmt::format("{} cannot be read: {}", file, error.what()));
        return nullptr;
    }
}

bool SaveClass::Exists(std::string_view file)
{
    // A failed query also returns false, so a folder that cannot be reached looks like a missing
    // file.
    std::error_code ignored;
    return fs::exists(InDataFolder(file), ignored);
}

void SaveClass::QueueSaveFailure()
{
    QueueFailure("セーブ失敗", "データのセーブに失敗しました、");
}

void SaveClass::DataSave()
{
    // The order protects the old record. If the copy fails, the lambda ends before the file is
    // written; if the write fails, the backup stays, because it is removed only after a successful
    // write.
    SaveOrAlert([] {
        const fs::path file = InDataFolder(kPlayerFile);
        const fs::path backup = InDataFolder("save_player" + Stamp() + ".dat");
        if (Exists(kPlayerFile))
            Copy(file, backup);
        FileSerializeSave(file, *GameMain::m_PlayerData);
        TryRemove(backup);
    });
}

Ref<PlayerData> SaveClass::DataLoad()
{
    // No record is the normal state before the first save, so this returns null without an alert.
    if (!Exists(kPlayerFile))
        return nullptr;

    const fs::path file = InDataFolder(kPlayerFile);
    const fs::path copy = InDataFolder("load_player." + Stamp());
    fs::path oldCopy;
    // The search must come before the new copy is made, or it could return that one.
    Attempt([&] { oldCopy = OldLoadCopy(); });
    const bool copied = Attempt([&] { Copy(file, copy); });

    const Ref<PlayerData> player = LoadIfReadable<PlayerData>(kPlayerFile);
    // A rescued copy ends up as "load_player.<stamp>_error". OldLoadCopy skips that ending, so
    // later loads do not delete it.
    if (!player) {
        // Without a copy the file itself is moved, or the next save would overwrite all there is.
        Attempt([&] { fs::rename(copied ? copy : file, fs::path(copy) += kRescueSuffix); });
        QueueFailure("ロード失敗", "データのロードに失敗しました、");
    } else if (copied && !oldCopy.empty() && oldCopy != copy) {
        // The earlier copy goes only once this load has succeeded and has a copy of its own. Two
        // loads in the same second share one name, and the path comparison then keeps the new copy
        // from being deleted.
        TryRemove(oldCopy);
    }
    return player;
}

void SaveClass::OptionSave()
{
    // A failure is only logged; unlike the player record, it queues no alert.
    Attempt([] { FileSerializeSave(InDataFolder(kOptionFile), *GameMain::m_OptionData); });
}

Ref<OptionData> SaveClass::OptionLoad()
{
    const Ref<OptionData> options = LoadIfReadable<OptionData>(kOptionFile);
    // The result is never null: a missing or unreadable file yields default options.
    return options ? options : MakeRef<OptionData>();
}

void SaveClass::OptionDelete()
{
    TryRemove(InDataFolder(kOptionFile));
}

void SaveClass::ClearSave()
{
    FileSerializeSave(InDataFolder(kClearFile), GameMain::m_ClearData);
}

bool SaveClass::TryClearSave()
{
    return SaveOrAlert(ClearSave);
}

Ref<List<Ref<ClearData>>> SaveClass::ClearLoad()
{
    return LoadIfReadable<List<Ref<ClearData>>>(kClearFile);
}

void SaveClass::TempSave(AdventureData& adv)
{
    // The run file carries the player too, so this has to be set before the run is serialized.
    adv.m_TempPlayer = GameMain::m_PlayerData;
    FileSerializeSave(InDataFolder(kTempFile), adv);
}

bool SaveClass::TryTempSave(AdventureData& adv)
{
    return SaveOrAlert([&] { TempSave(adv); });
}

Ref<AdventureData> SaveClass::TempLoad()
{
    const Ref<AdventureData> run = LoadIfReadable<AdventureData>(kTempFile);
    if (run) {
        // Both are null on return whatever the file held, so they must be set again before use.
        run->m_NowDungeonData = nullptr;
        run->m_NowMapData = nullptr;
    }
    return run;
}

void SaveClass::TempDelete()
{
    TryRemove(InDataFolder(kTempFile));
}

void SaveClass::TempMove()
{
    // The new name starts with "temp_", which OldLoadCopy does not match, so loading the player
    // leaves these files alone.
    if (Exists(kTempFile))
        Attempt([] { fs::rename(InDataFolder(kTempFile), InDataFolder("temp_" + Stamp())); });
}

void SaveClass::SetAside(std::string_view file)
{
    // After the rename Exists reports false for the old name. An earlier file set aside under the
    // same name is replaced.
    Attempt([&] { fs::rename(InDataFolder(file), InDataFolder(file) += kRescueSuffix); });
}
