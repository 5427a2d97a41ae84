#include "engine/render/Drawable.h"

#include "engine/core/Fault.h"
#include "engine/core/Static.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

Static<Roster<Drawable>> roster;

}  // namespace

Drawable::Drawable() {
    roster->Made();
}

Drawable::~Drawable() {
    if (roster.Exists()) roster->Unmade();
}

void Drawable::SubmitAll(DrawList& list, LayerMask layers) {
    roster->ForEach([&](const Drawable& drawable) {
        // One that faults is left out of this picture, and the rest are drawn.
        if (layers.Has(drawable.Owner().GetLayer())) Guard(&drawable, [&] { drawable.Submit(list); });
    });
}

void Drawable::OnEnable() {
    roster->Add(*this);
}

void Drawable::OnDisable() {
    roster->Remove(*this);
}

}  // namespace engine
