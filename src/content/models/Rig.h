#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/models/Figure.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"

namespace content {

// Models one part of a figure, around the joint that moves it.
using Shape = std::function<engine::MeshBuilder()>;
// Makes the states that a figure plays.
using Motions = std::function<engine::AnimatorController()>;

// Puts a figure together, joint by joint. All figures of one name share their meshes and their motions.
class Rig {
public:
    Rig(engine::Object& parent, std::string figureName, float scale = 1);

    engine::Object& Model() const { return *figure.model; }
    // Adds a joint that carries `shape`, at rest at `at` and turned by `turn`.
    engine::Object& Joint(engine::Object& parent, const std::string& jointName, engine::Vec3 at, const Shape& shape,
                          engine::Vec3 turn = {});
    // Adds the joints `pairName` + "R", placed as given, and `pairName` + "L" opposite. Without a `left` shape both
    // have the same mesh.
    void Pair(engine::Object& parent, const std::string& pairName, engine::Vec3 at, const Shape& right,
              engine::Vec3 turn = {}, const Shape& left = {});
    void AddMuzzle(engine::Vec3 at);
    void AddShadow(float radius);
    Figure Finish(const Motions& motions, float height, float radius);

private:
    engine::Object& AddJoint(engine::Object& parent, const std::string& jointName, engine::Vec3 at, engine::Vec3 turn,
                             const std::string& meshName, const Shape& shape);

    std::string name;
    Figure figure;
};

// A figure with the joints Body, Head, ArmL, ArmR, LegL and LegR. Limbs are modelled hanging down from their joints,
// and places are those of the right side. Only `height` and `radius` are measured after scaling.
struct Biped {
    std::string name;
    float height = 1;
    float radius = 0.3f;
    float scale = 1;
    // From the ground. The body stands between the hips.
    engine::Vec3 hip{0};
    // From the body.
    engine::Vec3 shoulder{0};
    engine::Vec3 neck{0};
    // How it carries itself at rest, in degrees. A head tipped back shows its face to the camera above.
    float stoop = 0;
    engine::Vec3 headTurn{0};
    engine::Vec3 armTurn{0};
    Shape body{};
    Shape head{};
    Shape arm{};
    // When it differs from the right.
    Shape leftArm{};
    // Left out under a long robe.
    Shape leg{};
    Motions motions{};
};

// The joints alone, for a figure that has more to add.
Rig RigBiped(engine::Object& parent, const Biped& biped);
// Complete with shadow and motions. A muzzle is added when it is given a place.
Figure AddBiped(engine::Object& parent, const Biped& biped, std::optional<engine::Vec3> muzzle = {});

}  // namespace content
