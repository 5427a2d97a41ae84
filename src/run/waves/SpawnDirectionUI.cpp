/*
 * Turns a wave's enemy groups into one count per side and shows each count as a label and a line
 * on the ground. Start works out the fixed data of each side, so ShowSpawnInfo has sides to show
 * only after it has run. ShowSpawnInfo clears the old display and builds the new one, and Update
 * then steers the labels as the camera and the player move. The maps of active objects, keyed by
 * side, tell Update what to steer and the clearing methods what to destroy.
 */
#include "run/waves/SpawnDirectionUI.h"

#include "data/tables/SafeZoneConfig.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Tags.h"
#include "run/GameManager.h"
#include "run/waves/SpawnDirectionLine.h"
#include "run/waves/SpawnPositionUtility.h"

using namespace engine;

namespace {

constexpr Color kArrowColor{1, 0, 0, 0.5f};
constexpr float kPointingDown = 180;
constexpr float kBeyondAnyScreen = 1000;

bool IsWithin(const Rect& area, Vec3 screenPoint) {
    // The depth test comes first because a point behind the camera can still project to
    // coordinates inside the area. Points exactly on the border count as within.
    return screenPoint.z > 0 && glm::clamp(Vec2(screenPoint), area.min, area.max) == Vec2(screenPoint);
}

// Anticlockwise from the right.
float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

Ref<Object> NearestTower(Vec3 point) {
    const List<Ref<Object>> towers = FindAllWithTag(Tags::Tower);
    // Taking the minimum of an empty range is undefined, so a field without towers has to leave
    // here.
    if (towers.empty()) return nullptr;
    return std::ranges::min(towers, {}, [&](const Ref<Object>& tower) { return Distance(tower->Position(), point); });
}

template <class Map>
void DestroyAll(Map& objects) {
    for (const auto& [side, object] : objects) {
        if (object) object->Destroy();
    }
    objects.clear();
}

}  // namespace

void SpawnDirectionUI::Wake() {
    mainCamera = Camera::Main();
    player = FindWithTag(Tags::Player);
}

void SpawnDirectionUI::Start() {
    const auto radius = static_cast<float>(GameManager::Instance()->SafeZoneConfig()->safeZoneRadiusSpawner);
    for (const SpawnDirection side : kSpawnSides) {
        const Vec3 spawnPosition = SpawnPositionUtility::GetSpawnPosition(side, radius, 0);
        // Keeps only the sign on each axis. TopLeft gives (-1, 1), which becomes the anchor (0, 1)
        // in the top left corner and, with an edgeOffset of 50, the inward shift (50, -50).
        const Vec2 outwards = glm::sign(Vec2(spawnPosition.x, spawnPosition.z));
        directionConfigs.Add({.direction = side,
                              .screenOffset = -outwards * edgeOffset,
                              .anchorPosition = 0.5f + outwards * 0.5f,
                              .spawnPosition = spawnPosition});
    }
}

void SpawnDirectionUI::ShowSpawnInfo(const List<Ostrel::EnemyGroup>& enemyGroups) {
    ClearSpawnInfo();
    std::map<SpawnDirection, int> counts;
    for (const Ostrel::EnemyGroup& group : enemyGroups) {
        // Groups that share a side are added up, so 5 and 3 enemies from Top give one label that
        // reads 8.
        counts[SpawnPositionUtility::ResolveSide(group.spawnDirection)] += group.count;
    }
    for (const DirectionUIConfig& config : directionConfigs) {
        if (counts[config.direction] <= 0) continue;
        CreateLabel(config, counts[config.direction]);
        CreateLine(config);
    }
}

void SpawnDirectionUI::CreateLabel(const DirectionUIConfig& config, int enemyCount) {
    Object& label = Instantiate(spawnInfoPrefab, {.parent = spawnInfoParent});
    // Only the starting place: once Update runs, SteerLabel overwrites both the anchor and the
    // offset.
    UiRect::Of(label).SetAnchor(config.anchorPosition);
    UiRect::Of(label).SetAnchoredPosition(config.screenOffset);
    label.GetInChildren<Label>()->SetText(ToText(enemyCount));
    activeUIElements[config.direction] = label;
}

void SpawnDirectionUI::CreateLine(const DirectionUIConfig& config) {
    if (!spawnLinesPrefab) return;
    // It lies in the world, so it must not take on the canvas's scale.
    auto& line = Instantiate<Ostrel::SpawnDirectionLine>(spawnLinesPrefab);
    line.SetSpawnPosition(config.spawnPosition);
    line.SetActive(true);
    activeLines[config.direction] = line.Owner();
}

void SpawnDirectionUI::ClearSpawnInfo() {
    ClearSpawnInfoExpertLine();
    DestroyAll(activeArrows);
    DestroyAll(activeLines);
}

void SpawnDirectionUI::ClearSpawnInfoExpertLine() {
    DestroyAll(activeUIElements);
}

void SpawnDirectionUI::Update() {
    if (!mainCamera || !player) return;
    for (const DirectionUIConfig& config : directionConfigs) {
        // Uses find because operator[] would add an empty entry for each side without a label, and
        // SteerLabel would then be handed nothing.
        const auto found = activeUIElements.find(config.direction);
        if (found != activeUIElements.end()) SteerLabel(config, *found->second);
    }
}

void SpawnDirectionUI::SteerLabel(const DirectionUIConfig& config, Object& label) const {
    const Rect area = UiRect::Of(*spawnInfoParent).ScreenRect();
    const Vec3 spawn = mainCamera->WorldToScreenPoint(config.spawnPosition);
    const Vec2 rider = mainCamera->WorldToScreenPoint(player->Position());
    const bool visible = IsWithin(area, spawn);

    const Vec2 goal = visible ? Vec2(spawn) : EdgePoint(area, rider, Vec2(spawn) - rider);
    UiRect& rect = UiRect::Of(label);
    // The anchor is the goal as a fraction of the area: x = 480 in an area from 0 to 1920 gives
    // 0.25. Each frame covers only part of the remaining way, about a sixth at 60 frames a second
    // with moveSpeed 10, so the label glides when the goal jumps.
    rect.SetAnchor(Lerp(rect.AnchorMin(), (goal - area.min) / area.Size(), moveSpeed * Time::Delta()));
    rect.SetAnchoredPosition({0, visible ? visibleYOffset : 0});

    if (const Ref<Object> arrow = label.FindChild("Arrow")) {
        // AngleOf counts from the right but the arrow is drawn pointing up, hence the 90 degrees
        // less. A spawn point directly to the right gives 0 - 90 = -90, a quarter turn clockwise.
        const float angle = visible ? kPointingDown : AngleOf(Vec2(spawn) - Vec2(label.Position())) - 90;
        arrow->SetRotation(Slerp(arrow->Rotation(), Euler(0, 0, angle), rotateSpeed * Time::Delta()));
    }
}

// Tries the edge that the ray heads for on each axis and takes the first crossing that lies within
// the rectangle. From (960, 540) in a 1920 by 1080 area, direction (200, 100) meets the top at x =
// 2040, which is outside, and then the right side at (1920, 1020), which is returned.
Vec2 SpawnDirectionUI::EdgePoint(const Rect& area, Vec2 origin, Vec2 direction) {
    // The top or bottom edge first, then a side.
    for (const int axis : {1, 0}) {
        // A ray parallel to this pair of edges never meets them, and the division below would be
        // by zero.
        if (direction[axis] == 0) continue;
        const float edge = direction[axis] > 0 ? area.max[axis] : area.min[axis];
        const Vec2 crossing = origin + direction * ((edge - origin[axis]) / direction[axis]);
        const int along = 1 - axis;
        if (crossing[along] >= area.min[along] && crossing[along] <= area.max[along]) return crossing;
    }
    // Reached when neither crossing fits, for example with a zero direction, which gives the
    // origin clamped into the area.
    return glm::clamp(origin + direction * kBeyondAnyScreen, area.min, area.max);
}

Object& SpawnDirectionUI::CreateDirectionArrow(const DirectionUIConfig& config) {
    Object& arrow = Instantiate(arrowPrefab, {.parent = spawnInfoParent});
    if (const Ref<Image> image = arrow.Get<Image>()) image->color = kArrowColor;
    LOG_ERROR("CreateDirectionArrow ");
    activeArrows[config.direction] = arrow;
    return arrow;
}

void SpawnDirectionUI::UpdateArrowPosition(DirectionUIConfig& config, Object& arrow) const {
    // Looked up only while there is no target, so the arrow keeps its tower even when a nearer one
    // is built later.
    if (!config.target) config.target = NearestTower(config.spawnPosition);
    if (!config.target) {
        arrow.SetActive(false);
        return;
    }
    const Vec3 from = mainCamera->WorldToScreenPoint(config.spawnPosition);
    const Vec3 to = mainCamera->WorldToScreenPoint(config.target->Position());
    const Vec2 span = to - from;
    // The width follows the distance on screen within limits: with the defaults, 500 becomes 200
    // and 20 becomes 50.
    UiRect::Of(arrow).SetWidth(Clamp(Length(span), minArrowSize, maxArrowSize));
    arrow.SetPosition({from.x, from.y, 0});
    arrow.SetRotation(Euler(0, 0, AngleOf(span)));

    const Rect screen{{0, 0}, Screen::Size()};
    // Shown only while at least one end is off the screen. This also brings back an arrow that was
    // hidden for want of a tower.
    arrow.SetActive(!IsWithin(screen, from) || !IsWithin(screen, to));
}
