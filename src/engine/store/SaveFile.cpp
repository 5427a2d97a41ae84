#include "engine/store/SaveFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StartupError.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// An SQLite file is made of whole pages; this is their size unless one asks for another.
constexpr std::uintmax_t kPageSize = 4096;
// What SQLite keeps beside a file; they belong to that file and must move with it.
constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

class SqlError : public std::runtime_error {
public:
    // With the connection, the message is SQLite's own account of what failed, and the system's error is kept.
    explicit SqlError(int result, sqlite3* connection = nullptr)
        : std::runtime_error(connection ? sqlite3_errmsg(connection) : sqlite3_errstr(result)),
          code(result),
          systemError(connection ? sqlite3_system_errno(connection) : 0) {}
    // The file's content is at fault, rather than the disk or its permissions.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
    int systemError;
};

int Check(int result, sqlite3* connection = nullptr) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SqlError(result, connection);
    return result;
}

// What went wrong, and what a player can do about it.
struct Trouble {
    std::string cause;
    std::string remedy;
};

Trouble Diagnose(int systemError, int sqliteCode, const std::string& detail) {
    const int primary = sqliteCode & 0xff;
    if (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG || primary == SQLITE_FULL)
        return {"the disk is full", "free some space on it"};
    if (systemError == EROFS) return {"the disk can only be read", "make the disk writable"};
    if (systemError == EACCES || systemError == EPERM || primary == SQLITE_READONLY || primary == SQLITE_PERM ||
        primary == SQLITE_CANTOPEN)
        return {"the game may not write there", "give your user permission to write there"};
    if (systemError == EEXIST || systemError == ENOTDIR)
        return {"a file stands where the save folder should be", "move or rename that file"};
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return {"another program holds the save", "close that program"};
    if (primary == SQLITE_ERROR || primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH)
        return {"the save file cannot be changed",
                "move the save file aside to begin a new save, or put back a copy of it"};
    if (primary == SQLITE_IOERR) return {"the disk could not read or write the save", "check the disk"};
    return {detail, "check the disk and the save folder"};
}

// SQLite tells a disk that is full from one that fails only now and then. Asking the disk for a page tells.
int WhyTheDiskRefuses(const fs::path& folder) {
    const fs::path probe = folder / ".room-for-the-save";
    const int descriptor = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return errno;
    const std::vector<char> page(kPageSize);
    const ssize_t written = write(descriptor, page.data(), page.size());
    const int failure = written == static_cast<ssize_t>(page.size()) ? 0 : written < 0 ? errno : ENOSPC;
    close(descriptor);
    unlink(probe.c_str());
    return failure;
}

Trouble Diagnose(const SqlError& error, const fs::path& folder) {
    const int primary = error.code & 0xff;
    const bool diskFailed = primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN;
    const int systemError = error.systemError != 0 || !diskFailed ? error.systemError : WhyTheDiskRefuses(folder);
    return Diagnose(systemError, error.code, error.what());
}

StartupError Refusal(std::string_view what, const fs::path& path, const Trouble& trouble, const std::string& detail) {
    return StartupError(
        fmt::format("The game cannot use the save {} {}: {}. To play, {}, then start the game again. ({})", what,
                    path.string(), trouble.cause, trouble.remedy, detail));
}

// A refusal that the system gave, told in its own words as well.
StartupError SystemRefusal(std::string_view what, const fs::path& path, int systemError, const std::string& detail) {
    return Refusal(what, path, Diagnose(systemError, 0, detail), detail);
}

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    return path += suffix;
}

// One prepared SQL statement.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr), connection);
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    template <class... Values>
    void Run(const Values&... values) {
        int index = 0;
        (Check(Bind(++index, values), sqlite3_db_handle(handle)), ...);
        NextRow();
        sqlite3_reset(handle);
    }

    bool NextRow() { return Check(sqlite3_step(handle), sqlite3_db_handle(handle)) == SQLITE_ROW; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return text ? std::string(text, sqlite3_column_bytes(handle, column)) : std::string();
    }

    StoredValue Value(int column) const {
        const int type = sqlite3_column_type(handle, column);
        // A blob is taken for text: its bytes are all it holds, and a reader that wants text will check them.
        if (type == SQLITE_TEXT) return Text(column);
        if (type == SQLITE_BLOB) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(handle, column)) : std::string();
        }
        if (type == SQLITE_INTEGER) {
            // One beyond an int is kept in its digits, so that what is set aside is exactly what was there.
            const sqlite3_int64 number = sqlite3_column_int64(handle, column);
            if (std::in_range<int>(number)) return static_cast<int>(number);
            return std::to_string(number);
        }
        if (type == SQLITE_FLOAT) return sqlite3_column_double(handle, column);
        return {};
    }

private:
    int Bind(int index, std::monostate) { return sqlite3_bind_null(handle, index); }
    int Bind(int index, int number) { return sqlite3_bind_int(handle, index, number); }
    int Bind(int index, double number) { return sqlite3_bind_double(handle, index, number); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(handle, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int Bind(int index, const StoredValue& value) {
        return std::visit([&](const auto& held) { return Bind(index, held); }, value);
    }

    sqlite3_stmt* handle = nullptr;
};

// SQLite would take an empty file for a new database, and would not miss the end of a last page.
bool IsCutShort(const fs::path& path) {
    const std::uintmax_t size = fs::file_size(path);
    return size == 0 || size % kPageSize != 0;
}

// Renames a file and its sidecars to the first unused "damaged" name, which it returns.
fs::path MoveAside(const fs::path& path) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = WithSuffix(path, fmt::format(".damaged-{}", number));
    }
    for (const char* sidecar : kSidecars) {
        if (fs::exists(WithSuffix(path, sidecar))) fs::rename(WithSuffix(path, sidecar), WithSuffix(aside, sidecar));
    }
    fs::rename(path, aside);
    return aside;
}

void RemoveWithSidecars(const fs::path& path) {
    for (const char* sidecar : kSidecars) fs::remove(WithSuffix(path, sidecar));
    fs::remove(path);
}

}  // namespace

// Keeps other copies of the game out of a folder. The system lets go of it however the process ends.
class SaveFile::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor < 0) throw std::system_error(errno, std::generic_category());
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            throw StartupError(fmt::format(
                "Another copy of the game is already running on the save in {}. Play in that one, or close it and "
                "start the game again.",
                folder.string()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor); }

private:
    int descriptor;
};

// An open SQLite file with the store's one table.
class SaveFile::Database {
public:
    explicit Database(const fs::path& path) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        connection.reset(opened);
        Check(result, opened);
        if (sqlite3_db_readonly(opened, "main") == 1) throw SqlError(SQLITE_READONLY);
        // Until a file is known to be sound, closing it must not write to it.
        WriteOnClose(false);
    }

    static std::unique_ptr<Database> Empty() {
        auto empty = std::make_unique<Database>(":memory:");
        empty->Run("CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        return empty;
    }

    // Null when the file is missing or damaged.
    static std::unique_ptr<Database> OpenIfSound(const fs::path& path) {
        if (!fs::exists(path) || IsCutShort(path)) return nullptr;
        auto opened = std::make_unique<Database>(path);
        return opened->IsSound() ? std::move(opened) : nullptr;
    }

    bool IsSound() {
        try {
            Run("SELECT key, value FROM store LIMIT 1");
            Statement check(connection.get(), "PRAGMA integrity_check");
            return check.NextRow() && check.Text(0) == "ok";
        } catch (const SqlError& error) {
            if (error.MeansDamage()) return false;
            throw;
        }
    }

    // With a write-ahead log a commit is one append that never waits for the disk, and still all or nothing.
    void PrepareForPlay() {
        Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        WriteOnClose(true);
    }

    // The copy gets its name only once it is complete.
    void CopyTo(const fs::path& path) {
        const fs::path draft = WithSuffix(path, ".new");
        RemoveWithSidecars(draft);
        Statement(connection.get(), "VACUUM INTO ?").Run(draft.string());
        FlushToDisk(draft);
        fs::rename(draft, path);
    }

    StoredValues Read() {
        StoredValues values;
        Statement rows(connection.get(), "SELECT key, value FROM store");
        while (rows.NextRow()) values[rows.Text(0)] = rows.Value(1);
        return values;
    }

    void Write(const StoredChanges& changes) {
        try {
            Run("BEGIN IMMEDIATE");
            Statement put(connection.get(), "REPLACE INTO store (key, value) VALUES (?, ?)");
            Statement erase(connection.get(), "DELETE FROM store WHERE key = ?");
            for (const auto& [key, value] : changes) value ? put.Run(key, *value) : erase.Run(key);
            Run("COMMIT");
        } catch (const SqlError&) {
            sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    void Run(const char* sql) {
        Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr), connection.get());
    }

    // A file may open and read well and still refuse every write, as when its table has been replaced. A write that
    // is rolled back tells.
    void CheckWritable() {
        Run("BEGIN IMMEDIATE");
        try {
            Run("REPLACE INTO store (key, value) VALUES ('', NULL)");
        } catch (const SqlError&) {
            sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        Run("ROLLBACK");
    }

private:
    static void FlushToDisk(const fs::path& path) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const int failure = descriptor < 0 || fsync(descriptor) != 0 ? errno : 0;
        if (descriptor >= 0) close(descriptor);
        if (failure != 0) throw std::system_error(failure, std::generic_category());
    }

    void WriteOnClose(bool allowed) {
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, allowed ? 0 : 1, nullptr);
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection{nullptr, sqlite3_close};
};

SaveFile::SaveFile(const fs::path& saveFolder) : file(saveFolder / kFileName), backup(saveFolder / kBackupName) {
    try {
        fs::create_directories(saveFolder);
        if (!fs::is_directory(saveFolder)) throw std::system_error(ENOTDIR, std::generic_category());
        if (access(saveFolder.c_str(), W_OK) != 0) throw std::system_error(errno, std::generic_category());
        lock = std::make_unique<FolderLock>(saveFolder);
    } catch (const std::system_error& error) {
        throw RefusalOfFolder(saveFolder, error.code().value(), error.code().message());
    }
    // The message names what refused: the folder, or the file in it that could not be used.
    try {
        database = Database::OpenIfSound(file);
        if (!database) Recover();
        database->PrepareForPlay();
        database->CheckWritable();
    } catch (const SqlError& error) {
        throw Refusal("file", file, Diagnose(error, file.parent_path()), error.what());
    } catch (const fs::filesystem_error& error) {
        const fs::path& path = error.path1().empty() ? file : error.path1();
        throw SystemRefusal("file", path, error.code().value(), error.code().message());
    } catch (const std::system_error& error) {
        throw SystemRefusal("file", file, error.code().value(), error.code().message());
    }
    Settle();
}

StartupError SaveFile::RefusalOfFolder(const fs::path& folder, int systemError, const std::string& detail) {
    return SystemRefusal("folder", folder, systemError, detail);
}

SaveFile::~SaveFile() {
    Settle();
}

StoredValues SaveFile::Read() {
    return database->Read();
}

void SaveFile::Write(const StoredChanges& changes) {
    try {
        database->Write(changes);
    } catch (const SqlError& error) {
        throw WriteRefused(Diagnose(error, file.parent_path()).cause, error.what());
    }
    backupIsCurrent = false;
}

void SaveFile::Settle() {
    if (backupIsCurrent) return;
    try {
        database->Run("PRAGMA wal_checkpoint(TRUNCATE)");
        RenewBackup();
    } catch (const std::runtime_error& error) {
        LOG_ERROR("Cannot back up the save to {}: {}.", backup.string(), error.what());
    }
}

// Puts the backup, or failing that an empty store, in the place of a damaged or missing file.
void SaveFile::Recover() {
    const fs::path aside = fs::exists(file) ? MoveAside(file) : fs::path();
    std::unique_ptr<Database> source = Database::OpenIfSound(backup);
    const bool restored = source != nullptr;
    if (!restored) {
        if (fs::exists(backup)) MoveAside(backup);
        source = Database::Empty();
    }
    RemoveWithSidecars(file);
    source->CopyTo(file);
    database = std::make_unique<Database>(file);

    if (!aside.empty()) {
        LOG_WARNING("The save was damaged and has been moved to {}; {}.", aside.string(),
                    restored ? "its last sound copy takes its place" : "there is no sound copy, so a new one begins");
    } else if (restored) {
        LOG_WARNING("The save {} was missing; its last sound copy takes its place.", file.string());
    }
}

void SaveFile::RenewBackup() {
    if (!database->IsSound()) throw SqlError(SQLITE_CORRUPT);
    database->CopyTo(backup);
    backupIsCurrent = true;
}

}  // namespace engine
