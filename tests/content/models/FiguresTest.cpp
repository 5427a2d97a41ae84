/*
 * Builds unit models and checks their cost and their animation. The enemies and soldiers from
 * CommonUnits are measured for triangles and shared meshes, then driven through idle, run, attack
 * and death together with three larger enemies. The guard and the mounted rider get tests of their
 * own, since they are steered by triggers and the rider has states of its own. A last test looks
 * up the hero portraits.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/models/EnemyModels.h"
#include "content/models/Portraits.h"
#include "content/models/RiderModels.h"
#include "content/models/TroopModels.h"
#include "engine/anim/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

using namespace content;
using namespace engine;

namespace {

using AddModel = std::function<Figure(Object&)>;

std::vector<AddModel> CommonUnits() {
    std::vector<AddModel> units{AddWalkerModel, AddRunnerModel,  AddBruteModel,
                                AddBomberModel, AddSpitterModel, AddBatModel};
    for (const TroopType type :
         {TroopType::Normal, TroopType::Bonk, TroopType::Tanker, TroopType::Speed, TroopType::Jump}) {
        // The type is captured by value because the function is called long after the loop
        // variable is gone.
        units.emplace_back([type](Object& parent) { return AddSoldierModel(parent, type); });
    }
    return units;
}

class FiguresTest : public EngineTest {
protected:
    // Sets the trigger anew before each step, as a caller does that repeats its wish every frame.
    void FireEveryFrame(Animator& animator, const char* trigger, int frames) {
        for (int i = 0; i < frames; ++i) {
            animator.SetTrigger(trigger);
            Step();
        }
    }
};

TEST_F(FiguresTest, CommonUnitsAreCheapEnoughForAHorde) {
    for (const AddModel& add : CommonUnits()) {
        const Figure first = add(Object::Create("First"));
        const Figure second = add(Object::Create("Second"));
        int triangles = 0;
        std::set<const Mesh*> meshes;
        for (const MeshRenderer::Part& part : first.renderer->parts) {
            triangles += part.mesh->TriangleCount();
            meshes.insert(&*part.mesh);
        }
        // Meshes are told apart by address, so a second copy that shares them adds nothing to the
        // set. A unit with four meshes that built its own each time would reach eight and fail.
        for (const MeshRenderer::Part& part : second.renderer->parts) meshes.insert(&*part.mesh);
        EXPECT_LE(triangles, 320) << first.model->Name();
        EXPECT_LE(meshes.size(), 6u) << first.model->Name();
    }
}

TEST_F(FiguresTest, UnitsWaitRunStrikeAndStayDead) {
    std::vector<AddModel> units = CommonUnits();
    units.insert(units.end(), {AddOgreModel, AddWitchModel, AddAbominationModel});
    for (const AddModel& add : units) {
        const Figure figure = add(Object::Create("Unit"));
        SCOPED_TRACE(figure.model->Name());
        Animator& animator = *figure.animator;
        animator.SetBool("IsRunning", true);
        Step();
        // IsRunning alone is not enough to leave Idle; BlendIdle has to rise as well.
        EXPECT_EQ(animator.CurrentState(), "Idle");
        animator.SetFloat("BlendIdle", 1);
        Step();
        EXPECT_EQ(animator.CurrentState(), "Run");
        FireEveryFrame(animator, "IsAttack", 1);
        EXPECT_EQ(animator.CurrentState(), "Attack");
        Wait(1);
        // Both run parameters are still set, so the end of the attack leads back to Run without a
        // new order.
        EXPECT_EQ(animator.CurrentState(), "Run");
        FireEveryFrame(animator, "IsDead", 1);
        // An attack ordered after death must not bring the unit back up.
        FireEveryFrame(animator, "IsAttack", 1);
        EXPECT_EQ(animator.CurrentState(), "Dead");
    }
}

TEST_F(FiguresTest, AnAllyFollowsTriggersThatAreFiredEveryFrame) {
    Animator& animator = *AddGuardModel(Object::Create("Guard")).animator;
    FireEveryFrame(animator, "IsRunning", 60);
    EXPECT_EQ(animator.CurrentState(), "Run");
    // Progress above 1 means that a full stride has gone by, which could not happen if each
    // trigger restarted the state.
    EXPECT_GT(animator.Progress(), 1) << "the stride must not start again each frame";

    FireEveryFrame(animator, "Idle", 1);
    Wait(0.5f);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetTrigger("Shoot");
    // The first Idle is set in the same frame as Shoot, and more follow while the shot plays. None
    // of them may cut it short.
    FireEveryFrame(animator, "Idle", 20);
    EXPECT_EQ(animator.CurrentState(), "Attack");
    FireEveryFrame(animator, "IsRunning", 1);
    Wait(0.5f);
    EXPECT_EQ(animator.CurrentState(), "Run");
}

TEST_F(FiguresTest, TheRiderStaysInTheSaddleAfterAShot) {
    const MountedRider model = AddMountedRiderModel(Object::Create("Rider"));
    Animator& animator = *model.rider.animator;
    FireEveryFrame(animator, "Shoot", 1);
    EXPECT_EQ(animator.CurrentState(), "HorseAttack");
    Wait(1);
    // The shot has to end in the mounted idle, not in the one for standing on foot.
    EXPECT_EQ(animator.CurrentState(), "HorseIdle");
}

TEST_F(FiguresTest, EveryHeroHasAPictureWhereTheCardsLookForIt) {
    // The portraits must be registered first, or the lookups below have nothing to find.
    RegisterPortraits();
    for (int id = 0; id <= 5; ++id) EXPECT_TRUE(Sprites::Find("icons/Hero_" + std::to_string(id) + ".png")) << id;
}

}  // namespace
