/*
 * Runs the queue of cards on the belt: it deals them, moves them up, merges equal neighbours and
 * takes out those that are used. The order of the list decides where each card belongs, with index
 * 0 at the end point and each later one a spacing further back, so after a removal or an insertion
 * the cards close up by themselves. Every frame moves the cards and then looks for a merge, and
 * both rest while the belt is paused. Restarts, timed dealing and merges are routines, and
 * ResetCards stops them all together.
 */
#include "run/conveyor/MergeCardHeros.h"

#include "combat/Effects.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "framework/screens/UIManager.h"
#include "run/conveyor/DraggableCard.h"
#include "run/conveyor/HeroCardUI.h"
#include "run/hud/UIGameCtr.h"
#include "run/tutorial/TutorialStepID.h"

using namespace engine;
using UISystems::UIManager;

namespace {

constexpr float kRestartDelay = 2;
constexpr int kInitialCards = 5;
constexpr float kEntryStagger = 0.25f;
constexpr float kEntryHop = 50;
constexpr float kPanelHiddenY = -800;
constexpr float kPanelSlideTime = 0.5f;

constexpr float kFirstSpawnDelay = 1;
// Dealing waits while the queue holds this many cards.
constexpr int kFullBelt = 9;
constexpr float kCrossingTime = 4;
constexpr float kRestTolerance = 0.05f;
constexpr float kPairTolerance = 1;
constexpr float kReorderTime = 0.2f;
constexpr float kDraggedOutAlpha = 0.5f;

constexpr int kTrio = 3;
constexpr float kMergeDelay = 0.2f;
constexpr float kMergePopScale = 1.2f;
constexpr float kMergePopTime = 0.2f;
constexpr float kMergeGlowTime = 1;

// Grows the card to 1.2 and shrinks it back in 0.2 seconds each way, with the sound at the peak.
void Pop(Object& card) {
    Sequence(card)
        .Append(Tweens::Scale(card, kMergePopScale, kMergePopTime))
        .AppendCallback([] { PlaySound("sfx_card_merge"); })
        .Append(Tweens::Scale(card, 1, kMergePopTime));
}

}  // namespace

// Either event restarts the belt, so Init can run again while an earlier restart is still waiting.
void MergeCardHeros::Wake() {
    UIManager::onLoadGame.Add(this, &MergeCardHeros::Init);
    UIManager::onGameSet.Add(this, &MergeCardHeros::Init);
}

void MergeCardHeros::Update() {
    MoveCards();
    CheckForMerge();
}

HeroCardUI& MergeCardHeros::ViewAt(int index) const {
    return *cards[index]->Get<HeroCardUI>();
}

List<MergeCardHeros::Data> MergeCardHeros::CardDataList() const {
    List<Data> data;
    for (int i = 0; i < cards.Count(); ++i) data.Add(ViewAt(i).CardData());
    return data;
}

// With a spacing of 120, the card at index 3 rests 360 to the right of the end point.
Vec2 MergeCardHeros::RestingPlace(int index) const {
    return pointEnd->AnchoredPosition() + Vec2(cardSpacing * index, 0);
}

float MergeCardHeros::DistanceFromRest(int index) const {
    return Distance(UiRect::Of(*cards[index]).AnchoredPosition(), RestingPlace(index));
}

// Derived from the length of the belt, so a full crossing takes 4 seconds at any width.
float MergeCardHeros::CardSpeed() const {
    return Distance(pointInit->AnchoredPosition(), pointEnd->AnchoredPosition()) / kCrossingTime;
}

void MergeCardHeros::Init() {
    StartRoutine(DelayedInit());
}

Routine MergeCardHeros::DelayedInit() {
    StartAnimation();
    co_await Seconds{kRestartDelay};
    // This stops every routine, any other restart included. This one runs on, as it has no more waits.
    ResetCards();
    // The bar's range is in seconds, so the time waited can be shown as it is.
    if (spawnProgressBar) spawnProgressBar->SetMaxValue(spawnInterval);
    SpawnInitialCards(kInitialCards);
    StartRoutine(SpawnCards());
    ResumeMoveCards();
}

void MergeCardHeros::ResetCards() {
    PauseMoveCards();
    for (const Card& card : cards) card->Destroy();
    cards.clear();
    cardCount = 0;
    ShowSpawnProgress(0);
    StopAllRoutines();
    // A merge stopped during its wait never reaches the line that clears this flag, and a flag
    // left set would block every later merge.
    isMerging = false;
}

void MergeCardHeros::StartAnimation() {
    maskRect->Owner().SetActive(true);
    // A slide-out still running from AnimationEnd would carry the panel away again.
    Tweens::Kill(rectTransform->Owner());
    rectTransform->SetAnchoredY(0);
}

void MergeCardHeros::AnimationEnd() {
    maskRect->Owner().SetActive(false);
    Tweens::AnchoredMoveY(*rectTransform, kPanelHiddenY, kPanelSlideTime).SetEase(Ease::InOutBack);
    UIManager::instance()->SetTutorial(TutorialStepID::Tutorial_Begin);
}

Routine MergeCardHeros::EndAnimationAfter(float seconds) {
    co_await RealSeconds{seconds};
    AnimationEnd();
}

void MergeCardHeros::SpawnInitialCards(int count) {
    for (int i = 0; i < count; ++i) {
        SpawnCard(GenerateRandomHeroCardData());
        ++cardCount;
        AnimateEntry(cards.Count() - 1);
    }
    // For 5 cards this is 1.5 * 0.25 * 4 = 1.5 seconds, half a second after the last card sets
    // off.
    StartRoutine(EndAnimationAfter(1.5f * kEntryStagger * (count - 1)));
}

// The card shoots along the belt to just above its place, swelling, and drops into it.
void MergeCardHeros::AnimateEntry(int index) {
    Object& card = *cards[index];
    UiRect& rect = UiRect::Of(card);
    const Vec2 place = RestingPlace(index);
    // Card 2 sets off at 0.5 seconds, is above its place at 0.95 and lands at 1.325. The swelling
    // ends at that same moment, as 0.45 + 0.375 and 0.525 + 0.3 both make 0.825.
    const float start = kEntryStagger * index;

    card.SetLocalScale(0.5f);
    const Sequence entry(card);
    entry.Insert(start, Tweens::AnchoredMove(rect, place + Vec2(0, kEntryHop), 0.45f).SetEase(Ease::OutExpo))
        .Insert(start + 0.45f, Tweens::AnchoredMove(rect, place, 0.375f).SetEase(Ease::OutBack, 2.2f))
        .Insert(start, Tweens::Scale(card, 1.2f, 0.525f).SetEase(Ease::OutBack, 1.9f))
        .Insert(start + 0.525f, Tweens::Scale(card, 1, 0.3f).SetEase(Ease::OutQuad))
        .InsertCallback(start, [] { PlaySound("Collect"); });
    if (const Ref<CanvasGroup> group = card.Get<CanvasGroup>()) {
        group->alpha = 0.7f;
        entry.Insert(start, Tweens::Fade(*group, 1, 0.225f));
    }
}

// Runs until ResetCards stops it. The interval is waited out before the belt is checked for room,
// so when a full belt gets a free place the next card comes at once.
Routine MergeCardHeros::SpawnCards() {
    co_await Seconds{kFirstSpawnDelay};
    while (true) {
        while (cards.Count() >= kFullBelt) co_await NextFrame{};
        ShowSpawnProgress(0);
        // Without data no card is dealt in this round, but the interval still passes.
        if (const Data data = GenerateRandomHeroCardData2()) {
            SpawnCard(data);
            ++cardCount;
        }
        float waited = 0;
        // Waits at least one frame in each round, even with an interval of 0.
        do {
            co_await NextFrame{};
            waited += Time::Delta();
            ShowSpawnProgress(waited);
        } while (waited < spawnInterval);
    }
}

void MergeCardHeros::ShowSpawnProgress(float seconds) {
    if (spawnProgressBar) spawnProgressBar->SetValue(seconds);
}

// Cards from this index on move one place back. The new card appears at the entry point, wherever
// it stands in the queue, and the caller counts it in cardCount if it should be.
void MergeCardHeros::SpawnCardAtIndex(int index, Data data) {
    Object& card = Instantiate(cardPrefab, {.parent = conveyorBelt, .position = pointInit->Owner().Position()});
    card.Get<HeroCardUI>()->Setup(std::move(data), this);
    card.SetName("Card" + ToText(cardCount));
    cards.Insert(index, card);
}

void MergeCardHeros::MoveCards() {
    if (isMoveCardsPaused) return;
    const float step = CardSpeed() * Time::Delta();
    for (int i = 0; i < cards.Count(); ++i) {
        const float distance = DistanceFromRest(i);
        // Also keeps the division below away from a distance of 0.
        if (distance <= kRestTolerance) continue;
        UiRect& rect = UiRect::Of(*cards[i]);
        // The share step / distance makes the speed constant: a step of 2 at a distance of 8
        // covers a quarter of the way, which is 2 units.
        rect.SetAnchoredPosition(Lerp(rect.AnchoredPosition(), RestingPlace(i), step / distance));
    }
}

void MergeCardHeros::CheckForMerge() {
    if (isMoveCardsPaused || isMerging) return;
    // Leaves room for CanMergeAt to read two cards beyond i. With 5 cards, i stops at 2 and the
    // last one read is 4.
    for (int i = 0; i + kTrio <= cards.Count(); ++i) {
        if (CanMergeAt(i)) return MergeCards(i, ViewAt(i).CardData());
    }
}

// A hero card's id holds its rarity and a skill card's does not, so three cards of one skill merge at any rarities.
bool MergeCardHeros::CanMergeAt(int index) const {
    const auto rests = [&](int offset, float tolerance) { return DistanceFromRest(index + offset) <= tolerance; };
    const auto data = [&](int offset) -> const HeroCardData& { return *ViewAt(index + offset).CardData(); };

    // Godlike cards do not merge, and the first card must have reached its place.
    if (data(0).RarityType == Rarity::Godlike || data(0).Id != data(1).Id || !rests(0, kRestTolerance)) return false;
    for (int i = index; i < index + kTrio; ++i) {
        // The root of a dragged card stays in the queue and can come to rest there, so without
        // this test the card could merge while the player holds it.
        if (ViewAt(i).DraggableCard()->IsDrag()) return false;
    }
    // With a countMerge other than 3 only the first two cards are compared, and the second may
    // still be up to 1 unit short of its place.
    if (countMerge != kTrio) return rests(1, kPairTolerance) && data(0).RarityType == data(1).RarityType;
    return rests(1, kRestTolerance) && rests(2, kRestTolerance) && data(0).Id == data(2).Id;
}

void MergeCardHeros::MergeCards(int startIndex, Data baseCardData) {
    // Set before the routine starts, so that the checks in the following frames do not begin a
    // second merge during its wait.
    isMerging = true;
    StartRoutine(MergeEffect(startIndex, std::move(baseCardData)));
}

Routine MergeCardHeros::MergeEffect(int startIndex, Data baseCardData) {
    // Remembered as cards, not places: the player may bin or move others during the wait.
    List<Card> marked;
    for (int i = startIndex; i < std::min(startIndex + countMerge, cards.Count()); ++i) {
        ViewAt(i).MarkForMerge();
        marked.Add(cards[i]);
    }
    co_await Seconds{kMergeDelay};

    // Looked up afresh, since places may have shifted: if the marked cards began at 2 and card 0
    // was binned during the wait, this gives 1.
    const int first = cards.FindIndex([&](const Card& card) { return marked.Contains(card); });
    // From here to the next wait the code runs in one go, so no check sees the queue half merged.
    isMerging = false;
    if (first < 0) co_return;
    // Read before the marked cards are destroyed.
    const Vec3 position = first == 0 ? pointEnd->Owner().Position() : cards[first]->Position();
    for (const Card& card : marked) {
        // A card that left the queue during the wait is passed over.
        if (cards.Remove(card)) card->Destroy();
    }

    SpawnCardAtIndex(first, MergedCard(*baseCardData));
    cards[first]->SetName("MergedCard");
    // Without this the new card would travel the whole belt from the entry point.
    cards[first]->SetPosition(position);
    const Ref<Object> glow = ViewAt(first).GlowWhite();
    if (!glow) co_return;
    glow->SetActive(true);
    Pop(*cards[first]);
    co_await Seconds{kMergeGlowTime};
    // The card may be gone by the end of the glow, so the reference is tested again.
    if (glow) glow->SetActive(false);
}

void MergeCardHeros::Reorder(Card card, int targetIndex) {
    // The end of the drag has just set the belt going. It must stand still here, or MoveCards
    // would pull at the same positions as the slide.
    PauseMoveCards();
    cards.Remove(card);
    cards.Insert(targetIndex, card);
    const Sequence slide(this);
    for (int i = 0; i < cards.Count(); ++i) {
        slide.Insert(0, Tweens::AnchoredMove(UiRect::Of(*cards[i]), RestingPlace(i), kReorderTime));
    }
    slide.OnComplete([this] { ResumeMoveCards(); });
}

void MergeCardHeros::OnCardDropped(Card card, Data /*cardData*/, bool /*spawnHero*/, Ref<SlotBehavior> /*slot*/) {
    // The card is destroyed only if it was still in the queue. The cards behind it then move up in
    // MoveCards.
    if (cards.Remove(card)) card->Destroy();
}

// Leaves the object alone, as DraggableCard::RemoveCard has already destroyed it.
void MergeCardHeros::RemoveCard(Card card, Rarity typeRarity, bool isAddExperience) {
    cards.Remove(card);
    if (isAddExperience) UIManager::instance()->UIGameplayCtr->AddExperience(typeRarity);
}

void MergeCardHeros::OnCardDraggedOut(Card card, Data /*cardData*/) {
    if (!cards.Contains(card)) return;
    // A card without a CanvasGroup keeps its look.
    if (const Ref<CanvasGroup> group = card->Get<CanvasGroup>()) group->alpha = kDraggedOutAlpha;
}
