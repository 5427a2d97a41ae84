/*
 * Plays the game by touch from the title screen and checks where a launch leads, whether the
 * settings switches take effect and last, and how the pulse tuning is revealed. The tests share
 * one way in: the title is waited out, then the settings are opened from the menu. Results are
 * read from the screen, from Store and from the sound and vibration managers, so a switch must
 * change both the saved value and the running game.
 */
#include "engine/platform/Haptics.h"
#include "engine/store/Store.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/Audio_Manager.h"
#include "framework/sound/Vibration_Manager.h"
#include "support/GameTest.h"

using engine::Store;
using UISystems::GameState;
using UISystems::UIManager;

namespace {

class SettingsTest : public GameTest {
protected:
    SettingsTest() : GameTest({.skipTutorial = true}) {}

    void PassTheTitle() {
        game->Launch();
        // The title has to be seen first, since waiting only for its absence could succeed before
        // it is drawn.
        game->Until("Duskhold");
        game->UntilGone("Duskhold");
    }
    void OpenSettings() {
        PassTheTitle();
        game->Tap("Settings");
        game->Wait(1.2f);
    }
};

TEST_F(SettingsTest, TheFirstLaunchStartsALevelAndTheNextOpensTheMenu) {
    PassTheTitle();
    EXPECT_EQ(*UIManager::gameState, GameState::GAME);
    EXPECT_EQ(Store::GetInt("COINS"), 100);
    EXPECT_EQ(Store::GetInt("FirstReward"), 1);
    game->Quit();
    PassTheTitle();
    EXPECT_EQ(*UIManager::gameState, GameState::MENU);
}

TEST_F(SettingsTest, TheSwitchesAnswerToTouchAndSurviveARelaunch) {
    // Stands in for an earlier launch. Without it the game would start in a level, where the
    // menu's settings are not at hand.
    Store::SetInt("First", 1);
    OpenSettings();
    for (const char* name : {"SoundSwitch", "MusicSwitch", "VibrationSwitch"}) game->Tap(name);
    EXPECT_FALSE(game->Sees("ON"));
    game->Quit();

    OpenSettings();
    EXPECT_FALSE(game->Sees("ON"));
    EXPECT_TRUE(Audio_Manager::instance()->SoundMute());
    EXPECT_FALSE(Audio_Manager::instance()->CurrentPlayingMusic());
    EXPECT_FALSE(Vibration_Manager::instance()->IsVibration());

    game->Tap("MusicSwitch");
    EXPECT_EQ(Store::GetInt("MUSICS"), 1);
    EXPECT_TRUE(Audio_Manager::instance()->CurrentPlayingMusic());
    game->Tap("CloseSettings");
    EXPECT_EQ(*UIManager::gameState, GameState::MENU);
}

TEST_F(SettingsTest, ARunOfTapsOnTheTitleRevealsThePulseTuning) {
    Store::SetInt("First", 1);
    OpenSettings();
    for (int tap = 0; tap < 7; ++tap) {
        // Checked before each of the seven taps, so six taps must still reveal nothing.
        EXPECT_FALSE(game->Sees("Amplitude"));
        game->Tap("SettingsTitle");
    }
    const auto save = [this](const char* amplitude) {
        game->Tap("Amplitude");
        game->Type(amplitude);
        game->Tap("SaveVibration");
        return engine::Haptics::LightPulse().amplitude;
    };
    EXPECT_EQ(save("123"), 123);
    // A lone minus sign is not a number, so the saved 123 has to stay.
    EXPECT_EQ(save("-"), 123);
}

}  // namespace
