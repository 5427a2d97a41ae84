#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// What a key holds. `monostate` stands for a NULL found on disk. Reals are held as doubles, as the file holds them.
using StoredValue = std::variant<std::monostate, int, double, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
// Keys to write; one without a value is deleted.
using StoredChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

// The store's SQLite file in a save folder, and the last sound copy kept beside it. A write is whole or absent
// however the process ends.
class SaveFile {
public:
    static constexpr const char* kFileName = "save.db";
    static constexpr const char* kBackupName = "save.backup.db";

    // Claims the folder for this process. A damaged file is moved aside and the backup takes its place.
    // Throws StartupError when the folder cannot be written or another copy of the game holds it.
    explicit SaveFile(const std::filesystem::path& saveFolder);
    ~SaveFile();

    StoredValues Read();
    // One transaction. Throws std::runtime_error, having changed nothing, when the disk refuses it.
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
