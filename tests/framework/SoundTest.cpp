/*
 * Checks the sound manager and the vibration manager: how many copies of an effect may sound, how
 * music tracks fade into one another and what muting does to them, and how closely pulses may
 * follow each other. The tests ask for sounds by name and then read the audio sources and counters
 * in the manager's own tables, so they see the result and not just the request.
 */
#include "engine/audio/AudioSource.h"
#include "framework/sound/Audio_Manager.h"
#include "framework/sound/HapticFeedbackController.h"
#include "framework/sound/Vibration_Manager.h"
#include "support/FrameworkTest.h"

using namespace engine;

namespace {

class SoundTest : public FrameworkTest {
protected:
    // The name must be in the table, because the index found is used without a check. The result
    // refers into the table and must not outlive it.
    static const Sound& Row(const List<Sound>& table, std::string_view name) {
        return table[table.FindIndex([name](const Sound& sound) { return sound.name == name; })];
    }
    AudioSource& Track(std::string_view name) const { return *Row(audio.musics, name).Source; }
    List<std::string> AudibleTracks() const {
        List<std::string> names;
        for (const Sound& music : audio.musics) {
            // Playing is not enough: a muted track runs on silently, so the volume has to be above
            // 0 as well.
            if (music.Source->IsPlaying() && music.Source->volume > 0) names.Add(music.name);
        }
        return names;
    }

    Audio_Manager& audio = *Audio_Manager::instance();
};

TEST_F(SoundTest, AtMostFiveCopiesOfAnEffectSoundAndNoneWhenMuted) {
    const Sound& click = Row(audio.sounds, "Click");
    for (int i = 0; i < 6; ++i) audio.play("Click");
    EXPECT_EQ(click.instanceCount, 5);
    // All copies have ended by now, so a count of 0 after the next call shows that muting kept a
    // new one from starting.
    Wait(click.Clip->Length() + 0.1f);
    audio.SwitchStateSound(true);
    audio.play("Click");
    EXPECT_EQ(click.instanceCount, 0);
}

TEST_F(SoundTest, NeitherAskingAgainNorMutingRestartsTheTrack) {
    audio.play("bgm_menu_A");
    Wait(1);
    audio.play("bgm_menu_A");
    audio.SwitchStateMusic(true);
    EXPECT_TRUE(AudibleTracks().empty());
    Wait(1);
    audio.SwitchStateMusic(false);
    EXPECT_EQ(AudibleTracks(), List<std::string>{"bgm_menu_A"});
    // One second before the repeated call and one second muted make 2. A restart at the second
    // call would give 1, and one at unmuting 0.
    EXPECT_NEAR(Track("bgm_menu_A").PlayPosition(), 2, 0.05f);
}

TEST_F(SoundTest, ACrossFadeGoesOutThenInAndANewOneReplacesIt) {
    audio.play("bgm_menu_A");
    audio.PlayWithFade("bgm_battle_B", 1);
    Wait(0.5f);
    // Half the volume is left after half of the 1 s, so the time given covers the way out alone.
    EXPECT_NEAR(Track("bgm_menu_A").volume, Row(audio.musics, "bgm_menu_A").volume / 2, 0.02f);
    audio.PlayWithFade("bgm_menu_B", 0.2f);
    // Checked frame by frame, since a short overlap of two tracks would be missed by looking only
    // at the end.
    for (int frame = 0; frame < 180; ++frame, Step()) ASSERT_LE(AudibleTracks().Count(), 1);
    EXPECT_EQ(AudibleTracks(), List<std::string>{"bgm_menu_B"});
    EXPECT_EQ(Track("bgm_menu_B").volume, Row(audio.musics, "bgm_menu_B").volume);
}

TEST_F(SoundTest, MusicMutedDuringAFadeStaysSilent) {
    audio.play("bgm_menu_A");
    audio.PlayWithFade("bgm_battle_B", 0.5f);
    Wait(0.2f);
    audio.SwitchStateMusic(true);
    // The fade was 0.2 s old when the music was muted. It must not bring the volume back as it
    // goes on, yet the new track is the one heard after unmuting.
    for (int frame = 0; frame < 90; ++frame, Step()) ASSERT_TRUE(AudibleTracks().empty());
    audio.SwitchStateMusic(false);
    EXPECT_EQ(AudibleTracks(), List<std::string>{"bgm_battle_B"});
}

TEST_F(SoundTest, PulsesAreSpacedOutUnlessForced) {
    int pulses = 0;
    Haptics::onPulse.Add(nullptr, [&] { ++pulses; });
    Vibration_Manager& vibration = *Vibration_Manager::instance();
    vibration.Vibrate(HapticType::LightImpact);
    Wait(0.1f);
    vibration.Vibrate(HapticType::LightImpact);
    EXPECT_EQ(pulses, 1);
    HapticFeedbackController::TriggerHaptics(HapticType::Warning, true);
    EXPECT_EQ(pulses, 2);

    // This wait lets the spacing between pulses run out, so the pulse missing next is due to the
    // switch alone. Turning vibration on again gives a pulse by itself.
    Wait(0.4f);
    vibration.SetVibration(false);
    vibration.Vibrate(HapticType::LightImpact);
    EXPECT_EQ(pulses, 2);
    vibration.SetVibration(true);
    EXPECT_EQ(pulses, 3);
}

}  // namespace
