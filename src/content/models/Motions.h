#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"

// The movements that two-legged figures share, and the ways their states are strung together.
namespace content::motions {

// A way of walking. Angles are in degrees.
struct Gait {
    // For two steps.
    float seconds = 0.5f;
    float stride = 40;
    float armSwing = 20;
    // From side to side.
    float waddle = 4;
    float bounce = 0.05f;
    float lean = 8;
};

engine::Clip Breathe(float seconds = 1.6f);
// Stands about as only a zombie does.
engine::Clip Loll();
engine::Clip Walk(const Gait& gait);
// Topples backwards, lies a moment and shrinks away.
engine::Clip Topple();
// The same, on its face.
engine::Clip Flop();

// These land half a second in.
engine::Clip Claw();
engine::Clip Pounce();
engine::Clip Smash();
engine::Clip Chop();
engine::Clip Thrust();
engine::Clip ShieldBash();
engine::Clip Whirl();
engine::Clip Swell();
engine::Clip DrawBow();
// These let fly after 0.3 s.
engine::Clip Spit();
engine::Clip Cast();

struct Repertoire {
    engine::Clip idle = Breathe();
    engine::Clip run;
    engine::Clip attack;
    engine::Clip death = Topple();
};

// The states "Idle", "Run", "Attack" and "Dead", as zombies and soldiers drive them.
engine::AnimatorController ForUnit(const Repertoire& clips);
// The same states as the barracks' allies drive them, by triggers alone.
engine::AnimatorController ForAlly(const Repertoire& clips);
// One clip and nothing else.
engine::AnimatorController Only(const engine::Clip& clip);

}  // namespace content::motions
