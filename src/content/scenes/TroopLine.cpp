#include "content/scenes/TroopLine.h"

#include "base/pipes/MutilpleGate.h"
#include "base/pipes/PipeLineManager.h"
#include "base/pipes/PipeShopController.h"
#include "base/pipes/PipeShopItem.h"
#include "base/pipes/TilePipe.h"
#include "base/pipes/TrashPipePlace.h"
#include "combat/enemies/EnemyData.h"
#include "content/kit/Kit.h"
#include "content/models/Palette.h"
#include "content/models/PipeModels.h"
#include "content/prefabs/Soldiers.h"
#include "content/scenes/Field.h"
#include "content/scenes/SceneParts.h"
#include "content/tables/Pipes.h"
#include "engine/core/EnumName.h"
#include "engine/core/NumberText.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Layers.h"
#include "framework/pools/ArmyPoolManager.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"

using namespace engine;
using namespace TemplateSystems;

namespace content {
namespace {

// How far beyond the bin its mouth is. A piece held with the finger on the bin's icon is farther, and one drawn over
// the bin a little nearer.
constexpr float kBinMouthAhead = 0.5f;

// Narrower than a tile, so that the test at a line's exit misses the tiles beside it.
constexpr Vec3 kTileCollider{0.8f, 0.04f, 0.8f};
// Narrower than the gate looks, so that no soldier can touch the gates of slots two apart at once.
constexpr Vec3 kGateTrigger{1.3f, 1.2f, 0.2f};

void BuildTile(Object& root) {
    root.SetLayer(Layers::Tile);
    root.Add<BoxCollider>().SetSize(kTileCollider);

    SpriteRenderer& face = root.Add<SpriteRenderer>();
    face.sprite = Sprites::Get("ui/tile");
    face.size = Vec2(field::kTileSpacing);
    face.facing = SpriteRenderer::Facing::Ground;

    TilePipe& tile = root.Add<TilePipe>();
    tile._renderer = face;
    face.color = tile._normalColor = palette::kTile;
    tile._enterColor = Color::Hex(0xb6ff8c);
    tile._redColor = Color::Hex(0xff6464);
    tile._stoneVisual = MeshRenderer::AddTo(root.AddChild("Stone"), TileStoneMesh()).Owner();
    tile._stoneVisual->SetActive(false);
}

void BuildFieldGate(Object& root) {
    root.SetLayer(Layers::Gate);
    root.Add<BoxCollider>().SetSize(kGateTrigger).SetCenter({0, kGateTrigger.y / 2, 0}).SetTrigger();
    MeshRenderer::AddTo(root, FieldGateFrameMesh());
    MeshRenderer::AddTo(root.AddChild("Veil"), FieldGateVeilMesh(),
                        Material::Make({.shading = Shading::Unlit, .color = palette::kSpark.WithAlpha(0.6f)}));
    root.Add<MutilpleGate>().gateText =
        AddWorldLabel(root, "Count", {0, kFieldGateHeight * 0.42f, 0}, {.size = TextSize::Title});
}

PipeShopItem& AddStall(Object& shop, int index) {
    Object& stall = shop.AddChild("Shop" + ToText(index), field::kShopSlots[index]);
    MeshRenderer::AddTo(stall, StallMesh());

    WorldCanvas& tag = AddWorldCanvas(stall, "PriceTag", {0, 0, -0.84f}, {112, 48});
    AddRounded(tag, "Plate", Place::Fill(), UiColors::Ink);

    PipeShopItem& item = stall.Add<PipeShopItem>();
    item._pipePosition = stall.AddChild("Counter", {0, kStallHeight, 0});
    // A piece keeps its size when it is bought.
    item._pipeScaleInShop = 1;
    item._pipeCostText = AddIconText(tag, "Price", Place::Fill(), {.icon = "gold", .size = 38}).label;
    item.objShops = {tag.Owner()};
    return item;
}

PipeShopController& AddShop(Object& parent) {
    Object& object = parent.AddChild("PipeShop");
    PipeShopController& shop = object.Add<PipeShopController>();
    shop.shopConfig = PipeShopTable();
    for (int i = 0; i < std::ssize(field::kShopSlots); ++i) shop.pipeShopItems.Add(AddStall(object, i));
    return shop;
}

void AddTrash(Object& parent) {
    // The bin takes a piece in hand that is nearest to its mouth: high, where a piece floats, and a little beyond the
    // bin, between where a piece is held with the finger on the icon and where one is drawn over the bin.
    const Vec3 mouth{0, PipeLine::PIPE_HEIGHT, kBinMouthAhead};
    Object& trash = parent.AddChild("Trash", Vec3(field::kTrash) + mouth);
    auto& place = trash.Add<TrashPipePlace>();
    // The next build phase brings it back.
    UISystems::UIManager::onMenuSet.Add(&place, &TrashPipePlace::DisableTrashPipePlace);

    Object& bin = trash.AddChild("Can", -mouth);
    bin.Add<BlobShadow>().radius = 0.6f;
    MeshRenderer::AddTo(bin, TrashMesh());
    AddIcon(AddWorldCanvas(bin, "Sign", {0, kBinHeight + 0.02f, 0}, Vec2(52)), "Icon", Place::Fill(), "bin");
}

void AddSoldierPools(SceneParts& scene) {
    auto& pools = scene.managers->AddChild("ArmyPools").Add<Corvex::ArmyPoolManager>();
    for (const TroopType type : EnumValues<TroopType>()) {
        if (const Shared<EnemyData> soldier = Soldier(type)) {
            pools.armyPoolCases.Add({.name = soldier->prefab.Name(), .armyPrefab = soldier->prefab});
        }
    }
    scene.game->armyPoolManager = pools;
}

}  // namespace

void BuildTroopLine(SceneParts& scene) {
    SetPipeRarityColors(*scene.game->gameConfig);
    AddSoldierPools(scene);

    Object& root = scene.world->AddChild("TroopLine");
    MeshRenderer::AddTo(root, BoardMesh(field::kBoardSize * field::kTileSpacing));
    AddTrash(root);

    PipeLineManager& board = root.Add<PipeLineManager>();
    board._tileTemplate = Prefab("Tile", BuildTile);
    board._tileContainer = root.AddChild("Tiles");
    board._pipeContainer = root.AddChild("Pieces");
    board._gateTemplate = Prefab("Gate", BuildFieldGate);
    board._mutilGatePos = root.AddChild("GateRow", field::kGateAnchor);
    board._rows = board._columns = field::kBoardSize;
    board._spacing = field::kTileSpacing;
    board._stonePatternData = StonePatternTable();
    // From the fifth chapter on, each has its own stones.
    board._levelStoneStep = 1;
    board._pipeShopController = AddShop(root);
}

}  // namespace content
