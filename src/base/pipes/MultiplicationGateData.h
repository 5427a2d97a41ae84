#pragma once

namespace TemplateSystems {

// One multiplication gate of a chapter.
struct MultiplicationGateData {
    // Its slot along the gate row.
    int indexPositon = 0;
    // A soldier that runs through it becomes this many.
    int multiplyCount = 2;
};

}  // namespace TemplateSystems
