#pragma once

namespace engine {
class Object;
}

class AFKCombatController;

namespace content {

// A crossbowman who holds the ground before the wall against a stream of zombies. It is switched off until the menu
// shows.
AFKCombatController& AddIdleBattle(engine::Object& world);

}  // namespace content
