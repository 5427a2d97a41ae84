#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Shared.h"

namespace content {

// A track or an effect under the name the game asks for it by.
struct SoundRow {
    std::string name;
    engine::Shared<engine::AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// The menu's tune comes first, since the first track is the one that plays when none has been asked for.
std::vector<SoundRow> MusicTable();
std::vector<SoundRow> SoundTable();

}  // namespace content
