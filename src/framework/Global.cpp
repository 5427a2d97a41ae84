/*
 * Claims the static instance before the object is made persistent, so a duplicate leaves without
 * reaching either step.
 */
#include "framework/Global.h"

#include "engine/scene/Object.h"

void Global::Wake() {
    if (*instance) {
        Owner().Destroy();
        return;
    }
    *instance = this;
    Owner().KeepAcrossScenes();
    Init();
}
