#pragma once

#include <string_view>

namespace UISystems {

// Counters that are saved under the names of these values.
enum class TYPELEVEL { LEVEL, LEVELEnergy, LEVELHp, LEVELDmg, LEVELIncome, First };

// The saved numbers that need no table: coins, switches, tutorial flags and shop levels.
class PlayerPrefsManager {
public:
    static constexpr std::string_view COINSKEY = "COINS";
    static constexpr std::string_view ITEMUNLOCKEDKEY = "ITEMUNLOCKED";
    static constexpr std::string_view SOUNDKEY = "SOUNDS";
    static constexpr std::string_view MUSICKEY = "MUSICS";
    static constexpr std::string_view VIBRATION = "VIBRATION";
    static constexpr std::string_view LEVELKEY = "LEVEL";
    static constexpr std::string_view TUTORIALKEY = "TUTORIALKEY";
    static constexpr std::string_view LEVELEnergyKEY = "LEVELEnergy";
    static constexpr std::string_view LEVELHpKEY = "LEVELHp";
    static constexpr std::string_view LEVELDmgKEY = "LEVELDmg";
    static constexpr std::string_view LEVELIncomeKEY = "LEVELIncome";

    // -1 before any were saved.
    static int GetCoins();
    static void SaveCoins(int value);

    // 1 is on, as they all start, and 0 is off. No other value is ever read.
    static int GetSoundState();
    static void SetSoundState(int value);
    static int GetMusicState();
    static void SetMusicState(int value);
    static int GetVibrationState();
    static void SetVibrationState(int value);

    // 1 once the step is done, else 0.
    static int GetTutorial(int id);
    static void SaveTutorial(int id);

    static int GetLevel(TYPELEVEL type = TYPELEVEL::LEVEL);
    static void SaveLevel(TYPELEVEL type, int value);
    static void SaveLevel(int value) { SaveLevel(TYPELEVEL::LEVEL, value); }

    static int GetItemUnlockedState(int id);
    static void SetItemUnlockedState(int id, int value);
};

}  // namespace UISystems
