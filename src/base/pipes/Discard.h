#pragma once

#include "engine/scene/Object.h"

namespace TemplateSystems {

// Destroys an object, and takes it out of play without waiting for the end of the frame: the path check that follows
// in the same call must not find it.
inline void Discard(engine::Object& object) {
    object.SetActive(false);
    object.Destroy();
}

}  // namespace TemplateSystems
