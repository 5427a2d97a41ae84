#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/core/StartupError.h"

namespace engine {

// What a key holds. `monostate` stands for a NULL found on disk. Reals are held as doubles, as the file holds them.
using StoredValue = std::variant<std::monostate, int, double, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
// Keys to write; one without a value is deleted.
using StoredChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

// A write that the disk refused. The message has the system's account too.
class WriteRefused : public std::runtime_error {
public:
    WriteRefused(std::string why, const std::string& detail)
        : std::runtime_error(why + " (" + detail + ")"), cause(std::move(why)) {}
    // In a player's words, such as "the disk is full".
    std::string cause;
};

// The store's SQLite file in a save folder, and the last sound copy kept beside it. A write is whole or absent
// however the process ends.
class SaveFile {
public:
    static constexpr const char* kFileName = "save.db";
    static constexpr const char* kBackupName = "save.backup.db";

    // Claims the folder for this process. A damaged file is moved aside and the backup takes its place.
    // Throws StartupError when the folder or the file cannot be written, or another copy of the game holds it.
    explicit SaveFile(const std::filesystem::path& saveFolder);
    ~SaveFile();

    // The refusal of a folder that the system would not let the game use, in words a player can act on.
    static StartupError RefusalOfFolder(const std::filesystem::path& folder, int systemError,
                                        const std::string& detail);

    StoredValues Read();
    // One transaction. Throws WriteRefused, having changed nothing, when the disk refuses it.
    void Write(const StoredChanges& changes);
    // Waits for the disk and renews the backup. Too slow for a frame; a failure is logged.
    void Settle();

private:
    class FolderLock;
    class Database;

    void Recover();
    void RenewBackup();

    std::filesystem::path file;
    std::filesystem::path backup;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<Database> database;
    bool backupIsCurrent = false;
};

}  // namespace engine
