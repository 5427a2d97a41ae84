#pragma once

#include "content/models/Figure.h"

// The horde. Every kind runs while "IsRunning" is set and "BlendIdle" is 1, and takes the triggers "IsAttack" and
// "IsDead". A blow lands 0.5 s after its trigger and a shot leaves after 0.3 s. The fallen shrink away within 1.5 s.
namespace content {

Figure AddWalkerModel(engine::Object& parent);
Figure AddRunnerModel(engine::Object& parent);
Figure AddBruteModel(engine::Object& parent);
Figure AddBomberModel(engine::Object& parent);
// Has a muzzle.
Figure AddSpitterModel(engine::Object& parent);
// Hovers 1.2 above `parent`, and drops to it when it dies.
Figure AddBatModel(engine::Object& parent);

Figure AddOgreModel(engine::Object& parent);
// Has a muzzle.
Figure AddWitchModel(engine::Object& parent);
Figure AddAbominationModel(engine::Object& parent);

}  // namespace content
