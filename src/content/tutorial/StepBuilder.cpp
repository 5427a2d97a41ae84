/*
 * Builds the scene objects for tutorial steps and hints and connects them to the manager and the
 * guides. The constructor makes the shared parts first: the root, the manager with its list, and
 * one input lock, which the later calls rely on. Level and menu steps both pass through AddStep,
 * which puts the step, its controller and its guide on one object. Hints take only the guide, so
 * the manager's list has no entry for them.
 */
#include "content/tutorial/StepBuilder.h"

#include "content/kit/Kit.h"
#include "content/scenes/Field.h"
#include "content/scenes/SceneParts.h"
#include "engine/core/EnumName.h"
#include "engine/core/NumberText.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Spotlight.h"
#include "framework/input/ObjectInputHandler.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/hud/UIGameCtr.h"
#include "run/tutorial/TutorialHand.h"
#include "run/tutorial/TutorialHint.h"
#include "run/tutorial/TutorialManager.h"
#include "run/tutorial/TutorialStep.h"
#include "run/tutorial/TutorialStepController.h"

using namespace engine;
using UISystems::GameState;

namespace content {
namespace {

const Vec2 kHandSize{150, 150};
// A pivot in fractions of the picture: 0.36 and 0.94 of 150 are 54 and 141 units. It makes the
// hand's position that of the fingertip, not of the picture's middle.
const Vec2 kFingertip{0.36f, 0.94f};
constexpr float kPortraitSize = 176;
constexpr float kWayWidth = 0.8f;

// The rider does the talking.
Label& AddWords(Parent parent, const Place& place) {
    Image& bubble = AddPanel(parent, "Bubble", place);
    // The bubble and the portrait's frame let touches through, so words may lie over something the
    // player has to press.
    bubble.blocksTouches = false;
    const Card speaker = AddCard(bubble, "Speaker", Place::Left(Vec2(kPortraitSize), {-10, 26}),
                                 {.color = UiColors::Blue, .icon = "portraits/hero_0"});
    speaker.frame.blocksTouches = false;
    return AddLabel(bubble, "Words", Place::Inset({kPortraitSize + 12, 18, 30, 30}),
                    {.size = 46, .color = UiColors::Ink, .wrap = true});
}

void AddHand(TutorialGuide& guide) {
    guide.handGroup = AddScreen(guide.group, "Gesture", true);
    Object& start = AddRect(guide.handGroup, "DragStart", Place::Center({})).Owner();
    Object& end = AddRect(guide.handGroup, "DragEnd", Place::Center({})).Owner();
    const ImageOptions ring{.sprite = UiSprites::Ring, .color = UiColors::Yellow};
    // The marks are children of the two drag points, so moving a point takes its mark along.
    guide.dragMarks = {AddImage(start, "LiftMark", Place::Center({140, 124}), ring).Owner(),
                       AddImage(end, "DropMark", Place::Center({116, 100}), ring).Owner()};

    guide.hand = AddRect(guide.handGroup, "Hand", Place::Center({})).Owner().Add<TutorialHand>();
    guide.hand->hand = AddIcon(guide.hand, "Picture", {.pivot = kFingertip, .sizeDelta = kHandSize}, "hand").GetRect();
    guide.hand->dragStartPosition = start;
    guide.hand->dragEndPosition = end;
    guide.hand->pressScale = 0.9f;
}

Spotlight& AddOverlay(Parent parent) {
    Spotlight& overlay = AddRect(parent, "Overlay").Owner().Add<Spotlight>();
    overlay.color = UiColors::Dim;
    overlay.hole = AddRect(overlay, "CutOut", Place::Center({100, 100}));
    return overlay;
}

// Invisible bands that still take touches, over the top bar and over the conveyor with its button
// row. The field between them stays open for riding.
Object& AddRideCovers(Parent parent) {
    const UiRect& covers = AddRect(parent, "RideCovers");
    const ImageOptions cover{.color = Colors::Clear, .blocksTouches = true};
    AddImage(covers, "TopCover", Place::TopBand(field::kTopBarHeight), cover);
    AddImage(covers, "BottomCover", Place::BottomBand(field::kConveyorHeight + field::kButtonRowHeight), cover);
    return covers.Owner();
}

// One yellow arrowhead with a dark rim, pointing along u.
Color PaintWay(Vec2 uv) {
    // On the centre line the arrow covers u from 0.44 to 0.96. Farther out the band shifts back by
    // 0.8 of the distance, which gives the slanted arms, and 0.48 - across trims their ends.
    const float across = std::abs(uv.y - 0.5f);
    const float depth = std::min(0.26f - std::abs(uv.x - 0.7f + across * 0.8f), 0.48f - across);
    // Alpha is full at a depth of about 0.033, before yellow begins to replace the ink at 0.05.
    // That difference leaves the dark rim.
    return Lerp(UiColors::Ink, UiColors::Yellow, (depth - 0.05f) * 30).WithAlpha(Clamp01(depth * 30));
}

Shared<Material> WayMaterial() {
    // The tiling follows the line's width: 1 / 0.8 gives 1.25 repeats along u, so a new width also
    // changes the spacing of the arrows.
    const auto material = Material::Make({.shading = Shading::Unlit,
                                          .texture = Texture::Painted(64, 64, PaintWay, {.repeat = true}),
                                          .tiling = {1 / kWayWidth, 1},
                                          .transparent = true,
                                          .sortingOrder = Material::kEffectOrder});
    material->SetFloat(kSpeedProperty, 2);
    return material;
}

}  // namespace

StepBuilder::StepBuilder(SceneParts& sceneParts) : scene(sceneParts), wayMaterial(WayMaterial()) {
    // Most steps start without a word to the screens' manager, and must stop touches whatever it does to this group.
    scene.ui->TUTORIAL->alpha = 1;
    CanvasGroup& root = AddScreen(scene.ui->TUTORIAL, "Tutorial", true);
    root.overridesParentSwitches = true;
    steps = AddRect(root, "Steps").Owner();
    wayMarks = scene.world->AddChild("WayMarks");

    manager = root.Owner().Add<TutorialManager>();
    // AddStep writes by the number of the ID, so the list gets its full size here and steps can be
    // added in any order. This needs the IDs to run from 0 without gaps.
    manager->_listTutorial.resize(EnumValues<TutorialStepID>().size());
    // One clear lock serves all the steps. AddGuide reads it through the manager, so it must be
    // set before the first step or hint is added.
    Spotlight& lock = AddRect(root, "InputLock").Owner().Add<Spotlight>();
    lock.color = Colors::Clear;
    lock.blocksTouches = true;
    lock.roundness = 0;
    lock.hole = AddRect(lock, "Opening");
    lock.hole->Owner().SetActive(false);
    lock.Owner().SetActive(false);
    manager->_lockObj = lock;
    lockOpening = lock.hole;

    director = root.Owner().Add<TutorialDirector>();
}

void StepBuilder::AddLevelStep(TutorialStepID id, const StepDesign& design) {
    TutorialGuide& guide = AddStep(id, GameState::GAME, design);
    // A free step gets neither joystick, piece input nor ride covers. Its way marks, if it has a
    // goal, were already made in AddStep.
    if (design.leavesFree) return;
    guide.joystick = scene.hud->floatingJoystick->Owner();
    // Inactive objects are searched too, so the handler is found even if it is switched off while
    // the steps are built.
    guide.pieceInput = scene.managers->GetInChildren<ObjectInputHandler>(Inactive::Include);
    if (design.rideTo) guide.rideCovers = AddRideCovers(guide.group);
}

void StepBuilder::AddMenuStep(TutorialStepID id, const StepDesign& design) {
    AddStep(id, GameState::MENU, design);
}

void StepBuilder::AddMenuHint(const StepDesign& design) {
    // Left active, unlike a step's object, which AddStep switches off.
    AddGuide(AddRect(steps, "Hint").Owner(), GameState::MENU, design);
}

TutorialHint& StepBuilder::AddLevelHint(const std::string& name) {
    Object& object = AddRect(steps, name).Owner();
    TutorialHint& hint = object.Add<TutorialHint>();
    // The cue holds the hint by reference. Both sit on the same object, so the guide that asks
    // does not depend on another object's lifetime.
    AddGuide(object, GameState::GAME, {.cue = [&hint] { return hint.Cue(); }, .leavesFree = true});
    return hint;
}

TutorialGuide& StepBuilder::AddStep(TutorialStepID id, GameState screen, const StepDesign& design) {
    Object& object = AddRect(steps, "Step" + ToText(static_cast<int>(id))).Owner();
    object.SetActive(false);
    auto& step = object.Add<TutorialStep>();
    auto& controller = object.Add<TutorialStepController>();
    TutorialGuide& guide = AddGuide(object, screen, design);

    step.canBeFinished = design.canBeFinished;
    step.overlay = guide.overlay;
    if (guide.overlay) controller.unmask = guide.overlay->hole;
    // The controller gets the cut-out whenever there is an overlay; the step gets it only if the
    // cut-out is to close in. Without an overlay there is none to pass on, even though closesIn is
    // true by default.
    if (design.closesIn) step.unmask = controller.unmask;
    controller.stepID = id;
    controller.handPointer = guide.hand->Owner();
    controller.targetPosCam = design.cameraOn;
    if (design.rideTo) AddWayMarks(controller, *design.rideTo);
    // A second step with the same ID would take over this entry, while the first one's object
    // stayed in the scene.
    manager->_listTutorial[static_cast<int>(id)] = step;
    return guide;
}

TutorialGuide& StepBuilder::AddGuide(Object& object, GameState screen, const StepDesign& design) {
    auto& guide = object.Add<TutorialGuide>();
    guide.findCue = design.cue;
    guide.screen = screen;
    guide.inputLock = manager->_lockObj->Owner();
    guide.group = AddScreen(object, "Guide", true);
    // A free step's guide keeps both overlay and lockOpening unset, and AddStep checks the overlay
    // before using its hole.
    if (!design.leavesFree) {
        guide.overlay = AddOverlay(guide.group);
        guide.lockOpening = lockOpening;
    }
    guide.words =
        AddWords(guide.group, design.wordsAt.value_or(Place::Top(kWordsSize, {0, field::kTopBarHeight + 20})));
    AddHand(guide);
    return guide;
}

void StepBuilder::AddWayMarks(TutorialStepController& step, Object& goal) {
    step.targetPosition = goal;
    step.player = scene.rider;

    // Each step with a goal has its own circle and line, both hidden at first: the circle by its
    // object, the line by its renderer alone.
    step.guideCircle = wayMarks->AddChild("Circle");
    step.guideCircle->SetActive(false);
    // The picture is a raised child, so the circle itself can be placed exactly at the goal.
    auto& ring = step.guideCircle->AddChild("Ring", kUp * 0.15f).Add<SpriteRenderer>();
    ring.sprite = Sprites::Get("ui/way_ring");
    ring.size = Vec2(2.5f);
    ring.facing = SpriteRenderer::Facing::Ground;

    step.lineRenderer = wayMarks->AddChild("Line").Add<LineRenderer>();
    step.lineRenderer->SetEnabled(false);
    step.lineRenderer->flat = true;
    step.lineRenderer->startWidth = step.lineRenderer->endWidth = kWayWidth;
    // All the lines share this material, so a change made to it through one step shows in the
    // others.
    step.lineRenderer->material = wayMaterial;
}

// The words go in as they are, so a tag inside them would also become part of the markup.
std::string Stress(const std::string& words) {
    return "<color=#D9480F>" + words + "</color>";
}

}  // namespace content
