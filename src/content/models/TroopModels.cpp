/*
 * Describes the player's soldiers, guards, archers and champions as Bipeds and hands them to
 * AddBiped to be rigged. Friend supplies the shared proportions and clothes, and each kind then
 * overwrites what sets it apart. Parts are given as functions that compose hats, sleeves and
 * weapons, so they run when the rig needs a mesh or a controller it does not have yet. Soldiers
 * and champions also get a material that colours their accent parts, while guards and archers keep
 * the renderer's own.
 */
#include "content/models/TroopModels.h"

#include <array>
#include <string>
#include <utility>

#include "content/models/FigureShapes.h"
#include "content/models/Motions.h"
#include "content/models/Palette.h"
#include "content/models/Rig.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using namespace content::motions;
using namespace content::palette;
using namespace content::shapes;

namespace content {
namespace {

// For something modelled upright, to stand up out of a fist.
constexpr ShapePlacement kInFist{.at = kHand, .turn = {90, 0, 0}};
constexpr Gait kMarch{.seconds = 0.42f, .stride = 50, .armSwing = 18, .waddle = 5, .bounce = 0.06f, .lean = 10};
// For the heavy soldiers: a slower cycle, a shorter stride and almost twice the waddle of the
// march.
constexpr Gait kTrudge{.seconds = 0.55f, .stride = 42, .armSwing = 9, .waddle = 9, .bounce = 0.05f, .lean = 6};

// Hats are modelled from the brim up.

MeshBuilder Helmet(Color metal, Color rim) {
    return MeshBuilder()
        .Dome(0.255f, {.at = {0, 0.03f, 0}, .scale = {1, 0.85f, 1}, .color = metal}, 8, 2)
        .Cylinder(0.27f, 0.055f, {.at = {0, 0.015f, 0}, .color = rim});
}

MeshBuilder CrestedHelmet() {
    // The crest is drawn in profile and turned to run from front to back. The outline's +x becomes
    // -z, so the point at x = 0.3 trails over the nape.
    return Helmet(kBlue, kGold)
        .Extrude({{-0.12f, 0.17f}, {-0.14f, 0.33f}, {0.1f, 0.35f}, {0.3f, 0.14f}, {0.2f, 0.07f}}, 0.085f,
                 {.turn = {0, 90, 0}, .finish = Finish::Accent});
}

MeshBuilder HornedHelmet(Color metal) {
    return Helmet(metal, kGold)
        .Cone(0.075f, 0.28f, {.at = {0.27f, 0.21f, 0}, .turn = {0, 0, -38}, .color = kCream, .mirror = true}, 4);
}

MeshBuilder SpiredHelmet() {
    // The wings are cut from one outline on the +x side. The turn of 25 degrees sweeps their tips
    // backwards, and mirroring adds the other.
    return MeshBuilder()
        .Lathe({{0.275f, -0.02f}, {0.22f, 0.13f}, {0, 0.34f}}, {.color = kGold})
        .Extrude({{0, 0}, {0.2f, 0.25f}, {0.15f, 0.02f}}, 0.04f,
                 {.at = {0.21f, 0.02f, -0.02f}, .turn = {0, 25, 0}, .color = kWhite, .mirror = true})
        .Add(Gem(0.075f, 0.16f), {.at = {0, 0.36f, 0}, .finish = Finish::Accent});
}

MeshBuilder Hood(Color cloth) {
    return MeshBuilder()
        .Dome(0.29f, {.at = {0, -0.01f, 0}, .scale = {1, 0.8f, 1}, .color = cloth}, 8, 2)
        .TaperedBox({0.5f, 0.24f, 0.32f}, {0.92f, 0.85f}, {.at = {0, -0.13f, -0.06f}, .color = cloth.Shaded(0.88f)})
        .Cone(0.15f, 0.34f, {.at = {0, 0.12f, -0.27f}, .turn = {-72, 0, 0}, .color = cloth}, 4);
}

MeshBuilder FeatheredCap() {
    return MeshBuilder()
        .Lathe({{0.3f, -0.02f}, {0.23f, 0.11f}, {0, 0.24f}}, {.color = kBlue})
        .Add(Gem(0.075f, 0.42f), {.at = {0.19f, 0.22f, -0.1f}, .turn = {-35, 0, -25}, .color = kGold});
}

MeshBuilder KettleHat() {
    return MeshBuilder()
        .TaperedCylinder(0.33f, 0.25f, 0.05f, {.at = {0, 0.025f, 0}, .color = kSteel})
        .Dome(0.255f, {.at = {0, 0.03f, 0}, .scale = {1, 0.9f, 1}, .color = kBlue}, 8, 2)
        .Add(Gem(0.05f, 0.14f), {.at = {0, 0.29f, 0}, .color = kGold});
}

MeshBuilder WizardHat(Color cloth) {
    return MeshBuilder()
        .TaperedCylinder(0.35f, 0.25f, 0.05f, {.at = {0, 0.03f, 0}, .color = cloth})
        .Cylinder(0.25f, 0.06f, {.at = {0, 0.08f, 0}, .color = kGold})
        .Cone(0.235f, 0.42f, {.at = {0, 0.31f, -0.02f}, .turn = {-6, 0, 0}, .color = cloth});
}

MeshBuilder GreatHelm() {
    // The box is 0.41 deep, so its face lies at z = 0.205. The dark slits sit just in front at
    // 0.208 and the glowing eyes at 0.212; at equal depth they would flicker or vanish.
    return MeshBuilder()
        .BevelledBox({0.44f, 0.42f, 0.41f}, 0.07f, {.at = {0, 0.19f, 0}, .color = Lerp(kSteel, kBlue, 0.32f)})
        .Add(Patch(0.3f, 0.085f), {.at = {0, 0.2f, 0.208f}, .color = kInk})
        .Add(Patch(0.06f, 0.13f), {.at = {0, 0.115f, 0.208f}, .color = kInk})
        .Add(Patch(0.045f, 0.045f),
             {.at = {0.08f, 0.2f, 0.212f}, .color = kSky, .finish = Finish::Glow, .mirror = true})
        .Box({0.1f, 0.15f, 0.44f}, {.at = {0, 0.345f, 0}, .color = kGold})
        .TaperedBox({0.07f, 0.15f, 0.1f}, {2.2f, 2.2f},
                    {.at = {0, 0.48f, -0.04f}, .turn = {-20, 0, 0}, .finish = Finish::Accent});
}

MeshBuilder Hatted(const MeshBuilder& hat, Color hair = kBark) {
    // A hat's origin is its brim, so one offset seats any of them on the head.
    return FriendlyHead(hair).Add(hat, kHatBrim);
}

MeshBuilder Caped(Color cloth) {
    // The positive turn about x swings the lower edge away from the back, so the cape hangs clear
    // of the legs.
    return Tunic(cloth).TaperedBox({0.34f, 0.3f, 0.025f}, {0.7f, 1},
                                   {.at = {0, 0.13f, -0.19f}, .turn = {26, 0, 0}, .finish = Finish::Accent});
}

// Weapons are modelled upright, with the grip at the origin.

MeshBuilder Blade(float length, float width) {
    // A lathe of four sides makes a square blade, widest at 0.8 of its length and then drawn to a
    // point. For a blade 0.52 long that shoulder lies at 0.416, and the last 0.104 is the tip.
    return MeshBuilder()
        .Lathe({{width * 0.5f, 0.07f}, {width * 0.62f, length * 0.8f}, {0, length}},
               {.turn = {0, 45, 0}, .color = kWhite}, 4)
        .Box({width * 2.2f, 0.045f, 0.06f}, {.at = {0, 0.075f, 0}, .color = kGold});
}

MeshBuilder Mallet() {
    // The shaft reaches below the origin, so that it shows on both sides of the fist.
    return MeshBuilder()
        .Rod({0, -0.1f, 0}, {0, 0.36f, 0}, 0.03f, {.color = kBark}, 3)
        .Cylinder(0.145f, 0.38f, {.at = {0, 0.44f, 0}, .turn = {90, 0, 0}, .color = kWood}, 6)
        .Cylinder(0.158f, 0.12f, {.at = {0, 0.44f, 0}, .turn = {90, 0, 0}, .color = kGold}, 6);
}

MeshBuilder Lance() {
    return MeshBuilder()
        .Rod({0, -0.25f, 0}, {0, 0.62f, 0}, 0.028f, {.color = kWood}, 3)
        .Add(Gem(0.075f, 0.3f), {.at = {0, 0.72f, 0}, .color = kSteel})
        .Extrude({{0, 0.4f}, {0.24f, 0.47f}, {0, 0.58f}}, 0.015f, {.finish = Finish::Accent});
}

// Shields face +z.

MeshBuilder Buckler(Color field) {
    // The gold disc is 0.04 thick, with its face at z = 0.02. The field at 0.023 and the boss at
    // 0.027 are flat, and each needs its own small step forward to be seen.
    return MeshBuilder()
        .Cylinder(0.175f, 0.04f, {.turn = {90, 0, 0}, .color = kGold}, 6)
        .Add(Spot(0.13f, 6), {.at = {0, 0, 0.023f}, .color = field})
        .Add(Spot(0.05f, 4), {.at = {0, 0, 0.027f}, .turn = {0, 0, 45}, .color = kWhite});
}

MeshBuilder TowerShield() {
    const std::vector<Vec2> outline{{-0.24f, 0.3f}, {0.24f, 0.3f}, {0.24f, -0.1f}, {0, -0.28f}, {-0.24f, -0.1f}};
    // The same outline is used twice. The blue copy is smaller but thicker, so its face stands at
    // 0.03 against 0.025 and the gold shows as a border. The white patches at 0.034 and the navy
    // one at 0.038 continue the steps.
    return MeshBuilder()
        .Extrude(outline, 0.05f, {.color = kGold})
        .Extrude(outline, 0.06f, {.scale = {0.8f, 0.82f, 1}, .color = kBlue})
        .Add(Patch(0.15f, 0.24f), {.at = {0, 0.01f, 0.034f}, .color = kWhite})
        .Add(Patch(0.055f, 0.12f), {.at = {0.08f, 0.13f, 0.034f}, .color = kWhite, .mirror = true})
        .Add(Patch(0.055f, 0.12f), {.at = {0, 0.13f, 0.034f}, .color = kWhite})
        .Add(Patch(0.055f, 0.09f), {.at = {0, -0.065f, 0.038f}, .color = kNavy});
}

MeshBuilder Wielding(const MeshBuilder& weapon, Color sleeve = kBlue) {
    // The grip at the weapon's origin lands in the hand, and the turn of 90 degrees points the
    // weapon forward when the arm hangs down.
    return Sleeve(sleeve, kSkin).Add(weapon, kInFist);
}

// The shield hides the hand, so there is none.
MeshBuilder Bearing(const MeshBuilder& shield, Color sleeve = kBlue) {
    return MeshBuilder()
        .Box({0.12f, 0.24f, 0.12f}, {.at = {0, -0.08f, 0}, .color = sleeve})
        .Add(shield, {.at = kHand + Vec3(0, -0.04f, 0.02f), .turn = {42, -12, 0}});
}

// What all friends on foot have in common.
Biped Friend(std::string name) {
    // The name also keys the stored meshes and motions, so a kind that changes a shape needs a
    // name of its own. No left arm is set, which gives both sides the right arm's mesh until a
    // kind fills it in.
    return {
        .name = std::move(name),
        .height = 0.9f,
        .radius = 0.26f,
        .hip = kHip,
        .shoulder = kShoulder,
        .neck = kNeck,
        .headTurn = {-4, 0, 0},
        .armTurn = {-52, 18, 14},
        .body = [] { return Caped(kBlue); },
        .arm = [] { return Sleeve(kBlue, kSkin); },
        .leg = [] { return Boot(kNavy); },
    };
}

Biped Swordsman() {
    Biped soldier = Friend("Swordsman");
    soldier.head = [] { return Hatted(CrestedHelmet()); };
    soldier.arm = [] { return Wielding(Blade(0.52f, 0.085f)); };
    soldier.leftArm = [] { return Bearing(Buckler(kBlue)); };
    soldier.motions = [] { return ForUnit({.run = Walk(kMarch), .attack = Chop()}); };
    return soldier;
}

Biped Bruiser() {
    Biped soldier = Friend("Bruiser");
    soldier.scale = 1.06f;
    soldier.armTurn = {-58, 32, 14};
    soldier.head = [] {
        return Hatted(HornedHelmet(Lerp(kBlue, kNavy, 0.35f)), kFire)
            .TaperedBox({0.14f, 0.17f, 0.08f}, {2.6f, 1.6f}, {.at = {0, 0.015f, 0.16f}, .color = kFire});
    };
    // The plain sleeve has to be copied before the right arm is replaced. With the left arm empty,
    // the rig would repeat the right one, and he would hold two mallets.
    soldier.leftArm = soldier.arm;
    soldier.arm = [] { return Wielding(Mallet()); };
    soldier.motions = [] { return ForUnit({.run = Walk(kTrudge), .attack = Chop()}); };
    return soldier;
}

Biped Shieldbearer() {
    Biped soldier = Friend("Shieldbearer");
    soldier.scale = 1.1f;
    // The rig does not scale height or radius, so they are set by hand to suit the larger model:
    // 0.9 times 1.1 is 0.99.
    soldier.height = 1;
    soldier.radius = 0.3f;
    soldier.body = [] {
        return Caped(kNavy).TaperedBox(
            {0.2f, 0.13f, 0.26f}, {0.6f, 0.7f},
            {.at = {0.25f, 0.28f, -0.02f}, .turn = {0, 0, -22}, .color = kBlue, .mirror = true});
    };
    // The helm is closed and stands for the whole head, so no face or hair is modelled beneath it.
    soldier.head = GreatHelm;
    soldier.arm = [] { return Sleeve(kNavy, kSteel).Add(Blade(0.34f, 0.09f), kInFist); };
    soldier.leftArm = [] {
        // The shield is moved 0.05 forward before it is placed on the arm, so the offset tilts
        // along with it.
        return Bearing(MeshBuilder().Add(TowerShield(), {.at = {0, 0, 0.05f}, .scale = Vec3(0.9f)}), kNavy);
    };
    soldier.motions = [] { return ForUnit({.run = Walk(kTrudge), .attack = ShieldBash()}); };
    return soldier;
}

Biped Scout() {
    Biped soldier = Friend("Scout");
    soldier.scale = 0.94f;
    soldier.stoop = 8;
    soldier.headTurn = {-10, 0, 0};
    soldier.armTurn = {-35, 35, 22};
    soldier.body = [] {
        return Tunic(kNavy)
            .Box({0.36f, 0.08f, 0.34f}, {.at = {0, 0.265f, 0.02f}, .finish = Finish::Accent})
            .TaperedBox({0.15f, 0.42f, 0.02f}, {0.5f, 1},
                        {.at = {0.1f, 0.17f, -0.33f}, .turn = {66, -22, 0}, .finish = Finish::Accent, .mirror = true});
    };
    soldier.head = [] { return Hatted(Hood(kSky), kGold); };
    soldier.arm = [] { return Wielding(Blade(0.32f, 0.065f), kSky); };
    soldier.motions = [] {
        // The quickest gait here, at 0.3 seconds a cycle, with the deepest lean.
        const Gait dash{.seconds = 0.3f, .stride = 65, .armSwing = 35, .waddle = 3, .bounce = 0.06f, .lean = 18};
        return ForUnit({.idle = Breathe(0.9f), .run = Walk(dash), .attack = Whirl(), .death = Flop()});
    };
    return soldier;
}

Biped Lancer() {
    Biped soldier = Friend("Lancer");
    soldier.armTurn = {-55, 10, 22};
    soldier.head = [] { return Hatted(SpiredHelmet(), kNavy); };
    // Copied first, as for the Bruiser, so that the left hand stays free of a lance.
    soldier.leftArm = soldier.arm;
    soldier.arm = [] { return Wielding(Lance()); };
    soldier.motions = [] {
        // A slow cycle with a bounce of 0.2, over three times that of the march, turns the run
        // into leaps.
        const Gait bound{.seconds = 0.62f, .stride = 60, .armSwing = 8, .waddle = 3, .bounce = 0.2f, .lean = 12};
        return ForUnit({.run = Walk(bound), .attack = Thrust()});
    };
    return soldier;
}

Biped SoldierOf(TroopType type) {
    switch (type) {
        case TroopType::Bonk:
            return Bruiser();
        case TroopType::Tanker:
            return Shieldbearer();
        case TroopType::Speed:
            return Scout();
        case TroopType::Jump:
            return Lancer();
        // Types without a soldier of their own leave the switch and become the Swordsman.
        case TroopType::None:
        case TroopType::Normal:
            break;
    }
    return Swordsman();
}

// Until a rarity's material takes its place, plumes and capes are gold.
Figure WithGoldAccent(const Figure& figure) {
    // Replaces the material of the whole renderer, so it must come after the figure is built.
    // Parts with a colour of their own are modelled without the accent finish.
    figure.renderer->SetMaterial(Material::Make({.accent = kGold}));
    return figure;
}

struct ChampionLook {
    // Becomes the figure's name and so the key of its meshes: two entries with one name would
    // share one look.
    const char* name;
    Color cloth;
    Color hair;
    // A plain function pointer, which lambdas without captures convert to. Hats with fixed colours
    // ignore the cloth.
    MeshBuilder (*hat)(Color cloth);
};

// In the order of HeroeType.
constexpr std::array<ChampionLook, 9> kChampions{{
    {"Captain", kBlue, kBark, [](Color) { return CrestedHelmet(); }},
    {"Lightning Master", kNavy, kWhite, WizardHat},
    {"Fire Mage", kRed, kInk, WizardHat},
    {"Ninja", kIron, kInk, Hood},
    {"Ranger", kBlue, kStraw, [](Color) { return FeatheredCap(); }},
    {"Ice Witch", kSky, kWhite, WizardHat},
    {"Berserker", kBrick, kFire, HornedHelmet},
    {"Dragoon", kNavy, kBark, [](Color) { return SpiredHelmet(); }},
    {"Glacier Archer", kIce, kWhite, Hood},
}};

AnimatorController ChampionMotions() {
    // Key times are fractions of the clip, so the recoil peaks at a quarter of 0.3 seconds, 0.075,
    // and then eases back. The muzzle hangs from the model and not from the body, so it needs a
    // track of its own to follow the tilt.
    const Clip recoil = Clip::Once(0.3f)
                            .Rotate("Body", {{0, {}}, {0.25f, {-14, 0, 0}}, {1, {}}})
                            .Move("Muzzle", {{0, {}}, {0.25f, {0, 0.04f, -0.1f}}, {1, {}}});
    return Only(Breathe())
        .State("Shoot", recoil)
        .FromAny("Shoot", {Condition::Trigger("Shoot")}, 0)
        .AtEnd("Shoot", "Idle");
}

}  // namespace

Figure AddSoldierModel(Object& parent, TroopType type) {
    return WithGoldAccent(AddBiped(parent, SoldierOf(type)));
}

Figure AddGuardModel(Object& parent) {
    Biped guard = Friend("Guard");
    guard.body = [] { return Tunic(kBlue); };
    guard.head = [] { return Hatted(KettleHat()); };
    guard.arm = [] { return Wielding(Blade(0.46f, 0.08f), kSteel); };
    // A left arm of its own keeps the rig from repeating the sword arm.
    guard.leftArm = [] { return Bearing(Buckler(kNavy), kSteel); };
    guard.motions = [] { return ForAlly({.run = Walk(kMarch), .attack = Chop()}); };
    return AddBiped(parent, guard);
}

Figure AddArcherModel(Object& parent) {
    Biped archer = Friend("Archer");
    archer.armTurn = {-55, 25, 22};
    archer.body = [] { return Tunic(kBlue).Add(Quiver(), {.at = {-0.08f, 0, -0.18f}, .turn = {-14, 0, -35}}); };
    archer.head = [] { return Hatted(FeatheredCap(), kStraw); };
    // The bow goes in the left hand, and the right keeps the plain sleeve from Friend to draw the
    // string.
    archer.leftArm = [] { return Sleeve(kBlue, kSkin).Add(Bow(0.3f, kAmber), kBowInHand); };
    archer.motions = [] { return ForAlly({.run = Walk(kMarch), .attack = DrawBow()}); };
    return AddBiped(parent, archer, Vec3{0, 0.45f, 0.3f});
}

Figure AddChampionModel(Object& parent, HeroeType type) {
    // A type past the end of the table throws std::out_of_range. The table is a constant that
    // outlives the call, so the shapes below may hold a reference to its entry.
    const ChampionLook& look = kChampions.at(static_cast<std::size_t>(type));
    Biped champion = Friend(look.name);
    champion.scale = 1.5f;
    // Set to match the scale: 0.9 times 1.5 is 1.35.
    champion.height = 1.35f;
    champion.radius = 0.4f;
    // Both arms reach straight ahead, without the spread that Friend gives them.
    champion.armTurn = {-70, 0, 0};
    champion.body = [&look] { return Caped(look.cloth); };
    champion.head = [&look] { return Hatted(look.hat(look.cloth), look.hair); };
    champion.arm = [&look] { return Sleeve(look.cloth, kSkin); };
    champion.motions = ChampionMotions;
    // The muzzle is placed in front of the right shoulder in the model's own units, so the scale
    // of 1.5 lifts it from 0.33 to about 0.5. ChampionMotions moves it by name and relies on its
    // being there.
    return WithGoldAccent(AddBiped(parent, champion, Vec3{kShoulder.x, 0.33f, 0.19f}));
}

}  // namespace content
