/*
 * Makes the hero, the looks of the other heroes, and the weapons they hold. A hero is a root with
 * the behaviour, and children for graphics, enemy detection, sparkles and a notice; the behaviour
 * is given a reference to each as it is built. Graphics can also be built as a prefab by
 * themselves, by the same function. Weapons are separate prefabs, made to hang under the "Weapons"
 * object in the hero's grip. The model must come before the graphics component is filled, because
 * the animator, the renderer and the grip come from it.
 */
#include "content/prefabs/Champions.h"

#include "combat/heroes/CharacterBehaviour.h"
#include "combat/heroes/CharacterGraphics.h"
#include "combat/heroes/HeroWeapons.h"
#include "content/kit/Kit.h"
#include "content/models/ItemModels.h"
#include "content/models/TroopModels.h"
#include "engine/core/EnumName.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Layers.h"

using namespace engine;
using namespace Corvex::Combat;

namespace content {
namespace {

// Shared by the crossbow and the blunderbuss. The staffs and the shuriken thrower leave
// bulletDisableTime at its default.
constexpr float kBulletSeconds = 2;

CharacterGraphics& AddGraphics(Object& root, HeroeType type) {
    const Figure figure = AddChampionModel(root, type);
    CharacterGraphics& graphics = root.Add<CharacterGraphics>();
    graphics.characterAnimator = figure.animator;
    graphics.meshRenderer = figure.renderer;

    // The muzzle is used without a check, so the champion's model must supply one for every
    // HeroeType.
    Object& hand = figure.muzzle->AddChild("Weapons");
    graphics.weaponsTransform = hand;
    // All four holders are the same object, so a weapon ends up in the same grip whichever holder
    // its kind uses.
    graphics.minigunHolderTransform = graphics.shootGunHolderTransform = hand;
    graphics.rocketHolderTransform = graphics.teslaHolderTransform = hand;

    // The small lift keeps the flat sprite out of the plane of the ground, where the two would
    // flicker through each other.
    SpriteRenderer& circle = root.AddChild("RarityCircle", kUp * 0.03f).Add<SpriteRenderer>();
    circle.sprite = Sprites::Find(UiSprites::Glow);
    circle.facing = SpriteRenderer::Facing::Ground;
    circle.size = Vec2(1.8f);
    graphics.circleRarityHero = circle;
    return graphics;
}

// Needs an object of its own, since this one takes the Detector layer while the root of a fighting
// hero takes the Player layer.
EnemyDetector& AddDetector(Object& object) {
    object.SetLayer(Layers::Detector);
    object.Add<SphereCollider>().SetRadius(1).SetTrigger();
    return object.Add<EnemyDetector>();
}

// Must follow the adding of CharacterBehaviour, whose fields it fills. The zone is a loop of slow
// stars that goes on until stopped, and the upgrade is a single burst of 14 that waits to be
// played.
void AddSparkles(CharacterBehaviour& hero) {
    hero.rarityZone = ParticleSystem::AddTo(hero.Owner().AddChild("RarityZone"), {.loop = true,
                                                                                  .rate = 8,
                                                                                  .emitter = Emitter::Cone,
                                                                                  .radius = 0.45f,
                                                                                  .coneAngle = 5,
                                                                                  .speed = 0.7f,
                                                                                  .size = 0.16f,
                                                                                  .shape = EffectShape::Star});
    hero.upgradeParticle =
        ParticleSystem::AddTo(hero.Owner().AddChild("UpgradeBurst", kUp * 0.3f), {.playOnWake = false,
                                                                                  .burst = 14,
                                                                                  .emitter = Emitter::Circle,
                                                                                  .radius = 0.3f,
                                                                                  .lifetime = 0.5f,
                                                                                  .speed = 2.0f,
                                                                                  .size = 0.25f,
                                                                                  .gravity = -4,
                                                                                  .color = UiColors::Yellow,
                                                                                  .shape = EffectShape::Star});
}

template <class Kind>
Kind& AddWeapon(Object& root, WeaponModel model) {
    Kind& weapon = root.Add<Kind>();
    // The weapon's model returns the point that shots leave from, so the behaviour and the model
    // cannot disagree about it.
    weapon.shootPoint = AddWeaponModel(root, model);
    weapon.targetLayers = {Layers::Enemy};
    return weapon;
}

// For weapons whose behaviour has an explosionRadius; another Kind does not compile. The prefab is
// named after the enumerator, so renaming the enumerator renames the prefab too.
template <class Kind>
Prefab StaffPrefab(WeaponModel model, float explosionRadius) {
    return {EnumName(model), [=](Object& root) { AddWeapon<Kind>(root, model).explosionRadius = explosionRadius; }};
}

}  // namespace

Prefab HeroPrefab(bool fights) {
    return {"Hero", [fights](Object& root) {
                CharacterBehaviour& hero = root.Add<CharacterBehaviour>();
                hero.fights = fights;
                // The graphics go on a child, so that they stay apart from the rules and the
                // collider on the root.
                hero.graphics = AddGraphics(root.AddChild("Graphics"), HeroeType::Main);
                hero.enemyDetector = AddDetector(root.AddChild("Detector"));
                AddSparkles(hero);

                hero.noticeRoot = root.AddChild("Notice");
                hero.textNoti = AddWorldLabel(*hero.noticeRoot, "Text", kUp * 0.3f);
                // The label is a child of the notice, so switching the notice off hides both until
                // something switches it on.
                hero.noticeRoot->SetActive(false);
                // What every hero needs must be added above this return. Below it, a part reaches
                // only those who fight.
                if (!fights) return;

                // Only a hero who takes part can be hit.
                root.SetLayer(Layers::Player);
                // The sphere runs from 0.1 below the root's origin to 0.9 above it.
                root.Add<SphereCollider>().SetRadius(0.5f).SetCenter(kUp * 0.4f).SetTrigger();
            }};
}

// Gives the same parts as the hero's "Graphics" child, but on the prefab's own root and for any
// type.
Prefab HeroGraphicsPrefab(HeroeType type) {
    return {EnumName(type), [type](Object& root) { AddGraphics(root, type); }};
}

Prefab CrossbowPrefab() {
    return {"Crossbow", [](Object& root) {
                AddWeapon<CrowbowBehavior>(root, WeaponModel::Crossbow).bulletDisableTime = kBulletSeconds;
            }};
}

Prefab BlunderbussPrefab() {
    return {"Blunderbuss", [](Object& root) {
                AddWeapon<GeneralShootingBehavior>(root, WeaponModel::Blunderbuss).bulletDisableTime = kBulletSeconds;
            }};
}

// The blast radius grows from 1 for lightning through 1.5 for fire to 2 for ice.
Prefab LightningStaffPrefab() {
    return StaffPrefab<LightningMasterBehavior>(WeaponModel::LightningStaff, 1);
}

Prefab ShurikenThrowerPrefab() {
    // Has no explosion radius or bullet time to set, so the weapon stays as AddWeapon leaves it.
    return {"ShurikenThrower", [](Object& root) { AddWeapon<ShurikenBehavior>(root, WeaponModel::Shuriken); }};
}

Prefab FireStaffPrefab() {
    return StaffPrefab<StaffBehavior>(WeaponModel::FireStaff, 1.5f);
}

Prefab IceStaffPrefab() {
    return StaffPrefab<StaffBehavior>(WeaponModel::IceStaff, 2);
}

}  // namespace content
