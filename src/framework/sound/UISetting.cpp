/*
 * Carries the player's choices between the settings screen and the sound, vibration and haptics
 * code. Start loads the saved switches into the managers, shows them and then listens for changes.
 * OpenSetting and SaveVibration read and write the light pulse through two number fields.
 */
#include "framework/sound/UISetting.h"

#include "engine/core/NumberText.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/NumberField.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/Audio_Manager.h"
#include "framework/sound/Vibration_Manager.h"
#include "framework/widgets/UIToggle.h"

using namespace engine;

void UISetting::Wake() {
    UISystems::UIManager::onSettingsSet.Set(this, &UISetting::OpenSetting);
}

void UISetting::Start() {
    // The managers register themselves in Wake, so they are looked up here and not in this class's
    // own Wake.
    const Ref<Audio_Manager> audio = Audio_Manager::instance();
    const Ref<Vibration_Manager> vibration = Vibration_Manager::instance();
    audio->GetData();
    vibration->GetData();
    // The toggles mean on while the manager keeps mute, hence the negation here and in the
    // handlers.
    _toggleSwitchSound->SetValue(!audio->SoundMute());
    _toggleSwitchMusic->SetValue(!audio->MusicMute());
    _toggleSwitchHaptic->SetValue(vibration->IsVibration());

    // Only now, so that showing the saved values is not taken for the player changing them.
    _toggleSwitchHaptic->OnChangeValue.Add(this, [vibration](bool on) { vibration->SetVibration(on); });
    _toggleSwitchSound->OnChangeValue.Add(this, [audio](bool on) { audio->SwitchStateSound(!on); });
    _toggleSwitchMusic->OnChangeValue.Add(this, [audio](bool on) { audio->SwitchStateMusic(!on); });
}

void UISetting::OpenSetting() {
    _inputAmplitude->SetText(ToText(Haptics::LightPulse().amplitude));
    _inputDuration->SetText(ToText(Haptics::LightPulse().duration));
}

void UISetting::SaveVibration() const {
    const std::optional<int> amplitude = ParseInt(_inputAmplitude->Text());
    const std::optional<int> duration = ParseInt(_inputDuration->Text());
    // A typed 0 counts, because the test is for a parsed number and not for its value.
    if (amplitude && duration) Haptics::SetLightPulse({.amplitude = *amplitude, .duration = *duration});
}
