/*
 * Plays a late chapter with a bot and listens to what the game sends to the loopback audio device.
 * After every frame the Ear takes in the samples of that frame and notes which sounds are playing.
 * The tests then judge loudness, headroom and the set of names heard, once for a sensible bot and
 * once for an idle one that has to lose.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "data/DataManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/store/Store.h"
#include "framework/sound/Audio_Manager.h"
#include "playtest/AdvancedSave.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Sight.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using playtest::Bot;
using playtest::Driver;

// Listens to the game through the loopback device.
struct Ear {
    void Listen() {
        const std::vector<float> samples = Audio::Render(Driver::kFrame);
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        // Loudness is gathered only during fights, so quiet menus cannot pull the average down;
        // the peak covers every screen.
        if (playtest::sight::CurrentScreen() == playtest::sight::Screen::Fighting) {
            // The 0.0 makes the sum a double; an integer 0 would cut off the fraction at each
            // step.
            fightEnergy += std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
            fightSamples += samples.size();
        }
        const Ref<Audio_Manager> audio = Audio_Manager::instance();
        if (!audio) return;
        for (const List<Sound>* table : {&audio->musics, &audio->sounds}) {
            for (const Sound& sound : *table) {
                // Sources are looked at once a frame, after the step, so a sound is noted only if
                // it is still playing then.
                if (sound.Source->IsPlaying()) heard.insert(sound.name);
            }
        }
    }

    float peak = 0;
    double fightEnergy = 0;
    std::size_t fightSamples = 0;
    std::set<std::string> heard;
};

class BattleSoundTest : public GameTest {
protected:
    // Tells whether it was won.
    bool ListenToALateChapter(Bot::Effort effort) {
        constexpr int kLateChapter = 7;
        Store::SetInt(TemplateSystems::DataManager::LEVEL_KEY, kLateChapter);
        Audio::OpenLoopback();
        // The game steps first and the Ear listens second, so each block of samples follows the
        // frame that caused it.
        game->runFrame = [this](Application& app) {
            app.Step(Driver::kFrame);
            ear.Listen();
        };
        const bool won = Bot(*game, effort).PlayChapter().won;
        game->Wait(1);
        return won;
    }

    Ear ear;
};

TEST_F(BattleSoundTest, AWholeChapterIsHeardAndDoesNotClip) {
    playtest::WriteAdvancedSave(*game, 1);
    const bool won = ListenToALateChapter(Bot::Effort::Sensible);

    // The root of the mean square. If no fight was ever seen, this is 0 / 0, and the comparison
    // below fails instead of passing unnoticed.
    const double loudness = std::sqrt(ear.fightEnergy / static_cast<double>(ear.fightSamples));
    EXPECT_GT(loudness, 0.03);
    // The device's limiter would hold anything just under 1, so this asks for room below it.
    EXPECT_LT(ear.peak, 0.98f);
    for (const char* name :
         {"bgm_menu_A", "bgm_menu_B", "bgm_battle_start", "bgm_battle_B", "Click", "Popup", "Collect", "sfx_place_pipe",
          "sfx_spawn_troop", "Fly", "sfx_ui_popup", "sfx_ui_building", "sfx_summon_hero", "sfx_land_expanding",
          "sfx_chop_tree", "sfx_eff_arrow_shoot", won ? "Level_Complete" : "Game_Over"}) {
        EXPECT_TRUE(ear.heard.contains(name)) << name;
    }
}

TEST_F(BattleSoundTest, ADefeatIsHeard) {
    game->SkipTutorial();
    // The bot's defeat is a precondition here: after a win there would be no Game_Over to hear.
    ASSERT_FALSE(ListenToALateChapter(Bot::Effort::Idle));
    EXPECT_TRUE(ear.heard.contains("Game_Over"));
}

}  // namespace
