#include "content/prefabs/PipePieces.h"

#include <vector>

#include "base/pipes/ArmySpawner.h"
#include "base/pipes/FaultyLineLook.h"
#include "base/pipes/HeldPieceLook.h"
#include "base/pipes/PipeLine.h"
#include "base/pipes/TriggerSpawner.h"
#include "combat/enemies/EnemyData.h"
#include "content/kit/Kit.h"
#include "content/models/Palette.h"
#include "content/models/PipeModels.h"
#include "content/prefabs/Soldiers.h"
#include "engine/core/NumberText.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "framework/Layers.h"

using namespace engine;
using TemplateSystems::PipeLine;

namespace content {
namespace {

using PipeType = PipeLine::PipeType;

constexpr Color kIdleFloor = Color::Hex(0xfff3d6);
constexpr Color kConnectedFloor = Color::Hex(0x3ee04e);
constexpr Color kFaultyFloor = Color::Hex(0xff4242);

constexpr float kPointHeight = 0.1f;
constexpr float kExitFlashRestScale = 0.1f;
// Low, so that a piece does not catch touches meant for the one behind it.
constexpr float kGripHeight = 0.24f;
// Where a corner's arc crosses its diagonal.
constexpr float kBendMiddle = -0.146f;

struct Layout {
    PipeType type;
    // Along x and z. A neighbour joins where it comes within half a tile of the first, the last or, of five, the middle
    // point.
    std::vector<Vec2> path;
};

Layout LayoutOf(PipeShape shape) {
    switch (shape) {
        case PipeShape::Straight:
            return {PipeType::Pipe_I, {{0, -0.5f}, {0, 0}, {0, 0.5f}}};
        case PipeShape::Corner:
            return {PipeType::Pipe_Corner, {{0, -0.5f}, Vec2(kBendMiddle), {-0.5f, 0}}};
        case PipeShape::Tee:
            return {PipeType::Pipe_T, {{-0.5f, 0}, {-0.1f, 0.1f}, {0, 0.5f}, {0.1f, 0.1f}, {0.5f, 0}}};
        // Its very centre is just within reach of an opening on any side.
        case PipeShape::Cross:
            return {PipeType::Pipe_4, {{-0.5f, 0}, {-0.25f, 0}, {0, 0}, {0.25f, 0}, {0.5f, 0}}};
        // It starts off centre, or it would join on its closed sides too.
        case PipeShape::House:
            return {PipeType::Pipe_HouseSpawner, {{0, 0.15f}, {0, 0.5f}}};
    }
    return {};
}

void AddPath(PipeLine& piece, const std::vector<Vec2>& path) {
    for (const Vec2& point : path) piece.Path.Add(piece.Owner().AddChild("Point", {point.x, kPointHeight, point.y}));
    for (const Ref<Object>& end : {piece.Path.front(), piece.Path.back()}) {
        Object& flash = end->AddChild("ExitFlash");
        flash.SetLocalScale(kExitFlashRestScale);
        MeshRenderer::AddTo(flash, ExitFlashMesh());
    }
}

// What is drawn of a piece, which a piece in hand draws where it will land.
Object& LookOf(PipeLine& piece) {
    return *piece.Owner().Get<TemplateSystems::HeldPieceLook>()->look;
}

void AddTrough(PipeLine& piece, PipeShape shape) {
    piece.normalMaterial = Material::Make({.accent = kIdleFloor, .glow = 0.6f});
    piece.connectedMaterial = Material::Make({.accent = kConnectedFloor, .glow = 0.8f});
    piece.erroredMaterial = Material::Make({.accent = kFaultyFloor, .glow = 1});

    MeshRenderer& floor = MeshRenderer::AddTo(LookOf(piece).AddChild("Floor"), PipeFloorMesh(shape));
    // Green and red must mean the same on every piece, so the floor keeps the rarity's colour off.
    floor.propertyBlock.SetColor(kColorProperty, Colors::White);
    piece.pipeRenderers = {floor, MeshRenderer::AddTo(LookOf(piece).AddChild("Walls"), PipeWallMesh(shape))};
}

PipeLine& BuildPlainPiece(Object& root, PipeShape shape) {
    root.SetLayer(Layers::Pipe);
    // On a stall the grip reaches out to the counter's edges and down its front, so that a finger anywhere on the
    // card lifts the piece. On the board neighbours' grips overlap by a hair, and below the ground no finger reaches.
    root.Add<BoxCollider>()
        .SetSize({kStallCounter, kGripHeight + kStallFoot, kStallCounter})
        .SetCenter({0, (kGripHeight - kStallFoot) / 2, 0});
    // Shows where a lifted piece will come down.
    root.AddChild("Shadow").Add<BlobShadow>().radius = 0.36f;

    const Layout layout = LayoutOf(shape);
    PipeLine& piece = root.Add<PipeLine>();
    auto& look = root.Add<TemplateSystems::HeldPieceLook>();
    look.piece = piece;
    look.look = root.AddChild("Look");
    piece.pipeType = layout.type;
    piece._canUpgrade = false;
    AddPath(piece, layout.path);
    AddTrough(piece, shape);
    auto& fault = root.Add<TemplateSystems::FaultyLineLook>();
    fault.piece = piece;
    Object& plate = LookOf(piece).AddChild("FaultPlate");
    MeshRenderer::AddTo(plate, FaultPlateMesh()).SetMaterial(piece.erroredMaterial);
    plate.SetActive(false);
    fault.plate = plate;
    return piece;
}

// A golden frame with arrows rising out of it.
ParticleSystem& AddMergeHint(Object& look) {
    Object& hint = look.AddChild("MergeHint");
    hint.SetActive(false);
    MeshRenderer::AddTo(hint, MergeFrameMesh());
    return ParticleSystem::AddTo(hint, {.loop = true,
                                        .burst = 2,
                                        .rate = 7,
                                        .emitter = Emitter::Cone,
                                        .radius = 0.45f,
                                        .coneAngle = 0,
                                        .lifetime = 0.7f,
                                        .speed = 1.8f,
                                        .size = 0.36f,
                                        .color = palette::kGold,
                                        .shape = EffectShape::Arrow});
}

// One that merges, with a badge at `badgePlace` to put its figures on.
PipeLine& BuildRankedPiece(Object& root, PipeShape shape, Vec3 badgePlace) {
    PipeLine& piece = BuildPlainPiece(root, shape);
    piece._canUpgrade = true;
    piece._upgradeEffect = AddMergeHint(LookOf(piece));
    piece._uIInfo = AddWorldCanvas(LookOf(piece), "Badge", badgePlace, Vec2(100)).Owner();
    return piece;
}

void BuildGatePiece(Object& root, PipeShape shape, Vec3 gatePlace, float gateYaw) {
    PipeLine& piece = BuildRankedPiece(root, shape, gatePlace + Vec3(0, 0.2f, 0));

    Object& arch = LookOf(piece).AddChild("Gate", gatePlace);
    arch.SetLocalEulerAngles({0, gateYaw, 0});
    arch.SetLayer(Layers::Gate);
    piece.pipeRenderers.Add(MeshRenderer::AddTo(arch, PipeArchMesh()));
    arch.Add<BoxCollider>().SetSize({0.3f, 0.2f, 0.1f}).SetCenter({0, kPointHeight, 0}).SetTrigger();

    auto& gate = arch.Add<TemplateSystems::TriggerSpawner>();
    gate.gatePipeLine = piece;
    AddImage(piece._uIInfo, "Sign", Place::Center(Vec2(52), {0, -1}),
             {.sprite = UiSprites::RoundButton, .color = palette::kBlue});
    gate.gateText = AddLabel(piece._uIInfo, "Count", Place::Center({100, 70}, {0, 2}), {.text = "+1", .size = 31});
}

// A star for each merge, for eyes that do not go by colour.
void AddRankStars(PipeLine& piece) {
    constexpr float kStarSize = 22;
    constexpr float kStarPitch = 11;
    Object& row = AddRect(piece._uIInfo, "Stars", Place::Center({100, kStarSize}, {0, -16})).Owner();
    piece.OnRarityChanged.Add(&row, [&row, &piece] {
        row.DestroyChildren();
        const int stars = piece.RarityIndex();
        for (int i = 0; i < stars; ++i) {
            AddIcon(row, "Star", Place::Center(Vec2(kStarSize), {kStarPitch * (i - (stars - 1) / 2.0f), 0}), "star");
        }
    });
}

void BuildHouse(Object& root, TroopType hero) {
    const std::string id = ToText(static_cast<int>(hero));
    PipeLine& piece = BuildRankedPiece(root, PipeShape::House, {0, 0.12f, -0.06f});
    MeshRenderer::AddTo(LookOf(piece).AddChild("Arrow"), HouseArrowMesh());
    AddIcon(piece._uIInfo, "Hero", Place::Center(Vec2(72), {0, 5}), "Hero_" + id);
    AddRankStars(piece);
    // The line that starts here goes nowhere.
    Object& warning = AddIcon(piece._uIInfo, "Fault", Place::Center(Vec2(60), {30, 34}), "warning").Owner();
    warning.SetActive(false);
    root.Get<TemplateSystems::FaultyLineLook>()->warning = warning;

    auto& spawner = root.Add<Corvex::Combat::ArmySpawner>();
    spawner.id = id;
    spawner.data = Soldier(hero);
    spawner.spawnInterval = MusterSeconds(hero);
    spawner.spawnPoint = root.AddChild("Door", {0, kPointHeight, 0});
    spawner.spawnerHouse = piece;
    spawner.slider =
        AddBar(piece._uIInfo, "Progress", Place::Center({52, 14}, {0, -29}), {.color = UiColors::Yellow, .value = 0})
            .slider;
}

Prefab PlainPiece(std::string name, PipeShape shape) {
    return {std::move(name), [shape](Object& root) { BuildPlainPiece(root, shape); }};
}

}  // namespace

Prefab HousePiece(TroopType hero) {
    return {Soldier(hero)->prefab.Name() + "House", [hero](Object& root) { BuildHouse(root, hero); }};
}

Prefab StraightPiece() {
    return {"Straight", [](Object& root) { BuildGatePiece(root, PipeShape::Straight, kZero, 0); }};
}

Prefab GateCornerPiece() {
    return {"GateCorner", [](Object& root) {
                BuildGatePiece(root, PipeShape::Corner, {kBendMiddle, 0, kBendMiddle}, -45);
            }};
}

Prefab CornerPiece() {
    return PlainPiece("Corner", PipeShape::Corner);
}

Prefab TeePiece() {
    return PlainPiece("Tee", PipeShape::Tee);
}

Prefab CrossPiece() {
    return PlainPiece("Cross", PipeShape::Cross);
}

}  // namespace content
