/*
 * Builds a figure as a tree of scene objects under one model object. The constructor makes the
 * model and its renderer, the joint methods add children that each carry a mesh part, and Finish
 * attaches the animator and returns the collected handles. Meshes are kept under figure and joint
 * name and controllers under the figure name alone, so one name must stand for one look and one
 * set of motions.
 */
#include "content/models/Rig.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Static.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace content {
namespace {

// A shadow's edge is soft, so it has to be wider than the figure to show at all.
constexpr float kShadowSpread = 1.45f;

// Filled by the first Finish for a name. Later figures of that name take the stored controller,
// and their own motions are not called.
Static<std::map<std::string, std::shared_ptr<const AnimatorController>>> controllers;

}  // namespace

Rig::Rig(Object& parent, std::string figureName, float scale) : name(std::move(figureName)) {
    Object& model = parent.AddChild(name + " Model");
    model.SetLocalScale(scale);
    figure.model = model;
    figure.renderer = model.Add<MeshRenderer>();
}

Object& Rig::Joint(Object& parent, const std::string& jointName, Vec3 at, const Shape& shape, Vec3 turn) {
    return AddJoint(parent, jointName, at, turn, jointName, shape);
}

void Rig::Pair(Object& parent, const std::string& pairName, Vec3 at, const Shape& right, Vec3 turn, const Shape& left) {
    const std::string rightName = pairName + "R";
    const std::string leftName = pairName + "L";
    AddJoint(parent, rightName, at, turn, rightName, right);
    // The twin is mirrored through x = 0: a turn of (-52, 18, 14) becomes (-52, -18, -14). Without
    // a left shape it asks for the right joint's mesh name, so one stored mesh serves both sides.
    AddJoint(parent, leftName, at * Vec3(-1, 1, 1), turn * Vec3(1, -1, -1), left ? leftName : rightName,
             left ? left : right);
}

Object& Rig::AddJoint(Object& parent, const std::string& jointName, Vec3 at, Vec3 turn, const std::string& meshName,
                      const Shape& shape) {
    Object& joint = parent.AddChild(jointName, at);
    joint.SetLocalEulerAngles(turn);
    figure.renderer->AddPart(joint, Meshes::Get(name + "/" + meshName, [&] { return shape().Build(); }));
    return joint;
}

void Rig::AddMuzzle(Vec3 at) {
    figure.muzzle = Model().AddChild("Muzzle", at);
}

void Rig::AddShadow(float radius) {
    // A sibling of the model, not a child, so the model's scale and movements don't reach it.
    figure.shadow = Model().Parent()->AddChild("Shadow");
    figure.shadow->Add<BlobShadow>().radius = radius * kShadowSpread;
}

Figure Rig::Finish(const Motions& motions, float height, float radius) {
    std::shared_ptr<const AnimatorController>& controller = (*controllers)[name];
    if (!controller) controller = std::make_shared<AnimatorController>(motions());
    figure.animator = Model().Add<Animator>();
    figure.animator->SetController(controller);
    figure.height = height;
    figure.radius = radius;
    return figure;
}

Rig RigBiped(Object& parent, const Biped& biped) {
    Rig rig(parent, biped.name, biped.scale);
    // Dropping x centres the body between the hips. The legs hang from the model, so a stoop
    // doesn't tilt them.
    Object& body = rig.Joint(rig.Model(), "Body", biped.hip * Vec3(0, 1, 1), biped.body, {biped.stoop, 0, 0});
    rig.Joint(body, "Head", biped.neck, biped.head, biped.headTurn);
    rig.Pair(body, "Arm", biped.shoulder, biped.arm, biped.armTurn, biped.leftArm);
    if (biped.leg) rig.Pair(rig.Model(), "Leg", biped.hip, biped.leg);
    return rig;
}

Figure AddBiped(Object& parent, const Biped& biped, std::optional<Vec3> muzzle) {
    Rig rig = RigBiped(parent, biped);
    rig.AddShadow(biped.radius);
    if (muzzle) rig.AddMuzzle(*muzzle);
    return rig.Finish(biped.motions, biped.height, biped.radius);
}

}  // namespace content
