#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The player's saved state: integers, floats and strings by key. Reads come from memory and see every write at
// once. Writes reach the disk together on Save, which the application also calls at the end of each frame, on going
// to the background and on quitting. Without a save folder the values last as long as the application.
class Store {
public:
    // A key that is missing reads as the default. A number kept as another type reads as that number when the
    // conversion is exact, such as the text "12" or the real 12.0 for an integer. Any other value, a NULL, a real that
    // is not finite or a number outside the range given reads as the default, is logged once, and is kept aside.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static int GetInt(std::string_view key, int defaultValue, int lowest, int highest);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue, float lowest, float highest);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // Copies the value, as it is, under the key with "_unreadable" added, where the next write to the key cannot
    // reach it.
    static void KeepAside(std::string_view key);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Commits the pending writes as one transaction. When the disk refuses, they stay pending for the next Save.
    static void Save();
    // Why the writes have been refused for the last few seconds or more, in words for the player, such as "the disk
    // is full". Empty while they reach the disk.
    static std::string SavingTrouble();
    static constexpr double kTroubleSeconds = 3;

    // Holds back every Save while it lives and saves when it goes, so that a change made in several steps is on disk
    // whole or not at all. The application keeps one open while it handles touches, which covers every purchase.
    class Transaction {
    public:
        Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();
    };

    // For tools and tests: every key in alphabetical order, and a value of any type as text ("NULL" for a NULL).
    static std::vector<std::string> Keys();
    static std::optional<std::string> Describe(std::string_view key);

    // For the application. Open replaces the values by those saved in the folder, and throws StartupError when it
    // cannot be used. Settle saves, waits for the disk and renews the backup.
    static void Open(const std::filesystem::path& saveFolder);
    static void Settle();
};

}  // namespace engine
