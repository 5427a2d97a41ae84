#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

// A row of up to five stars, which gives way to one evolved star above that.
class UIStarCtr : public engine::Component {
public:
    engine::List<engine::Ref<engine::Image>> starImages;
    engine::Ref<engine::Image> evoStarImage;
    // The parent of the row.
    engine::Ref<engine::Object> groupStar;

    // With `isShowUpgrade`, the next star to be earned blinks.
    void DisplayStars(int countStar, bool isShowUpgrade = false);
    void StartBlinking(int index);
    // Leaves the star that blinked hidden.
    void StopBlinking();

private:
    engine::Routine Blink(int index);

    int blinkingIndex = -1;
    engine::RoutineHandle blinking;
};
