#include "content/screens/Conveyor.h"

#include "combat/skills/SkillEffect.h"
#include "combat/skills/SkillManager.h"
#include "content/kit/Kit.h"
#include "content/scenes/Field.h"
#include "content/scenes/SceneParts.h"
#include "engine/ui/RectMask.h"
#include "framework/screens/TextNotiEffect.h"
#include "run/conveyor/ConveyorBeltAnimation.h"
#include "run/conveyor/DraggableCard.h"
#include "run/conveyor/ExperienceBar.h"
#include "run/conveyor/HeroCardUI.h"
#include "run/conveyor/MergeCardHeros.h"
#include "run/hud/UIGameCtr.h"

using namespace engine;

namespace content {
namespace {

// Eight cards are in view. A ninth waits at the entry, with just its edge showing.
constexpr Vec2 kCardSize{122, 168};
constexpr float kCardSpacing = 127;
constexpr Vec2 kBeltSize{1056, 196};
constexpr float kBeltGap = 10;
constexpr float kCardY = kBeltGap + (kBeltSize.y - field::kConveyorHeight) / 2;
constexpr float kEndX = (kCardSize.x - kBeltSize.x) / 2 + 10;
constexpr float kEntryX = (kCardSize.x + kBeltSize.x) / 2 + 10;
// The rail above the belt carries the two bars.
constexpr float kBarHeight = 38;
constexpr float kBarGap = 16;

Object& AddGlow(Parent parent, std::string name, Color color) {
    Object& glow =
        AddImage(parent, std::move(name), Place::Fill(-34), {.sprite = UiSprites::Halo, .color = color}).Owner();
    glow.SetActive(false);
    return glow;
}

void BuildCard(Object& root) {
    Place::Sized(kCardSize).ApplyTo(root);
    root.Add<CanvasGroup>();
    HeroCardUI& view = root.Add<HeroCardUI>();
    // Shows where the card belongs while its face is away.
    AddRounded(root, "Socket", Place::Fill(6), UiColors::White.WithAlpha(0.14f));
    view._glowUnder = AddGlow(root, "MergeGlow", UiColors::Yellow);

    const Card face = AddCard(root, "Face", Place::Sized(kCardSize));
    view.backgroundImage = face.frame;
    view.iconImage = face.icon;
    Place::Center({108, 108}, {0, 8}).ApplyTo(face.icon.Owner());
    view.nameText = AddLabel(face.frame, "Name", Place::BottomBand(34, 14, 6), {.size = 24});
    Image& badge = AddRounded(face.frame, "Badge", Place::Bottom({44, 44}, {0, 4}), UiColors::Ink, 22);
    view.iconImageElemental = AddIcon(badge, "Icon", Place::Fill(3), "swords");
    view._glowWhite = AddGlow(face.frame, "NewGlow", UiColors::White.WithAlpha(0.45f));

    view._draggableCard = face.frame.Owner().Add<DraggableCard>();
    view._draggableCard->canvasGroup = face.frame.Owner().Add<CanvasGroup>();
}

void AddBeltPicture(MergeCardHeros& conveyor) {
    Image& bed = AddImage(conveyor, "BeltBed", Place::Bottom(kBeltSize, {0, kBeltGap}), {.color = UiColors::Midnight});
    bed.Owner().Add<RectMask>();
    const auto addCopy = [&](float pivotX) -> UiRect& {
        const Place place{
            .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {pivotX, 0.5f}, .sizeDelta = kBeltSize};
        return AddImage(bed, "Treads", place, {.sprite = "ui/belt"}).GetRect();
    };
    auto& animation = bed.Owner().Add<ConveyorBeltAnimation>();
    animation.image1 = addCopy(0);
    animation.image2 = addCopy(-1);
    animation.loopOffset = kBeltSize.x;
    animation.mergeCardHeros = conveyor;
}

void AddBars(MergeCardHeros& conveyor) {
    const Bar experience = AddBar(conveyor, "Experience", Place::TopLeft({690, kBarHeight}, {60, kBarGap}),
                                  {.color = UiColors::Purple, .value = 0, .text = "0"});
    AddIcon(experience.slider, "Icon", Place::Left({60, 60}, {-42, 0}), "experience");
    ExperienceBar& bar = experience.slider.Owner().Add<ExperienceBar>();
    bar.slider = experience.slider;
    bar.label = experience.label;

    const Bar next = AddBar(conveyor, "NextCard", Place::TopRight({220, 26}, {24, kBarGap + 6}),
                            {.color = UiColors::Blue, .value = 0});
    AddIcon(next.slider, "Icon", Place::Left({56, 56}, {-44, 0}), "cards");
    conveyor.spawnProgressBar = next.slider;
}

void AddBelt(MergeCardHeros& conveyor) {
    // It cuts cards off at the entry, but not those that fly back from the field.
    UiRect& window = AddRect(conveyor, "BeltWindow", Place::Bottom({kBeltSize.x, 2 * Canvas::kReferenceSize.y}));
    window.Owner().Add<RectMask>();
    UiRect& belt = AddRect(window, "Belt", Place::Bottom({Canvas::kReferenceSize.x, field::kConveyorHeight}));
    conveyor.conveyorBelt = belt.Owner();
    conveyor.pointEnd = AddRect(belt, "BeltEnd", Place::Center(kCardSize, {kEndX, kCardY}));
    conveyor.pointInit = AddRect(belt, "BeltEntry", Place::Center(kCardSize, {kEntryX, kCardY}));

    const ImageOptions cover{.color = UiColors::Midnight.WithAlpha(0.2f), .blocksTouches = true};
    conveyor.maskRect = AddImage(conveyor, "BeltCover", Place::Bottom(kBeltSize, {0, kBeltGap}), cover).GetRect();
}

// Hides the bars during a restart. The panel that carries it first rises a little as it begins to slide away, and the
// window it slides in keeps it off the buttons above the belt.
void AddDealingSign(MergeCardHeros& conveyor) {
    UiRect& window = AddRect(conveyor, "DealingWindow");
    window.Owner().Add<RectMask>();
    conveyor.rectTransform = AddRect(window, "Dealing");
    Image& sign = AddPanel(conveyor.rectTransform, "Sign", Place::TopBand(70, -2, 4), UiColors::Dusk);
    AddLabel(sign, "Text", Place::Center({800, 50}, {0, 4}), {.text = "Dealing cards...", .size = TextSize::Small});
}

// It spans the row of buttons above the belt, so that any card reaches it by a short pull upwards.
void AddBin(MergeCardHeros& conveyor) {
    UiRect& place = AddRect(conveyor, "Bin", Place::TopBand(field::kButtonRowHeight, -field::kButtonRowHeight, 20));
    Image& bin = AddPanel(place, "BinPanel", Place::Fill(), UiColors::Red);
    AddIconText(bin, "Hint", Place::Center({900, 96}, {0, 4}),
                {.icon = "bin", .text = "Trade for experience", .size = TextSize::Heading});
    bin.Owner().SetActive(false);
    conveyor.cardEraseArea = bin.GetRect();
}

// The card returns to the belt, so nothing else would show that it has worked.
void AnnounceSkill(const HeroCardData& card) {
    const int level = Corvex::SkillManager::LevelOf(card);
    TextNotiEffect::Instance()->ShowNoti(card.SkillData->effects.front()->GetEffectValueString(level));
}

}  // namespace

void BuildConveyor(SceneParts& scene) {
    const Place band = Place::Bottom({Canvas::kReferenceSize.x, field::kConveyorHeight});
    MergeCardHeros& conveyor = AddRect(scene.conveyorArea, "Conveyor", band).Owner().Add<MergeCardHeros>();
    conveyor.cardPrefab = Prefab("Card", BuildCard);
    conveyor.cardSpacing = kCardSpacing;
    conveyor.onSkillCardUsed.Add(&conveyor, AnnounceSkill);
    scene.hud->mergeCardHerosCtr = conveyor;

    // From the back to the front. The housing reaches down past the safe area.
    AddPanel(conveyor, "Housing", Place::TopBand(2 * field::kConveyorHeight, 0, -6), UiColors::Night);
    AddBeltPicture(conveyor);
    AddBars(conveyor);
    AddBelt(conveyor);
    // In front of the cards, which hop and swell into it as they are dealt.
    AddDealingSign(conveyor);
    AddBin(conveyor);
    conveyor.cardDrag = AddRect(conveyor, "DraggedCards").Owner();
}

}  // namespace content
