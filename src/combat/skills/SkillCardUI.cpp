/*
 * Shows one skill on a card and turns a tap into a pick. MenuGame calls Setup for each draw, which
 * fills in the card, sets its stars and makes it clickable again. A tap must first win the claim
 * shared by all the cards; then the card pulses, and only when the pulse ends does MenuGame learn
 * the skill.
 */
#include "combat/skills/SkillCardUI.h"

#include "combat/skills/MenuGame.h"
#include "combat/skills/SkillTypeColors.h"
#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/sound/Audio_Manager.h"
#include "framework/widgets/UIElemental.h"

using namespace engine;

namespace {

constexpr int kMostStars = 5;
constexpr float kBlinkTime = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.1f;

}  // namespace

void SkillCardUI::Setup(const SkillCardData& data, int starCount, Ref<MenuGame> mg) {
    // First of all, since a hidden card could not start its star blinking.
    Owner().SetActive(true);
    cardData = data;
    menuGame = mg;
    nameText->SetText(data.cardName);
    descriptionText->SetText(data.description);
    uIElemental->Setup(data.elementType);
    // A card without an icon of its own uses its card id to find one.
    MenuGame::LoadIcon(data.iconId.empty() ? data.cardId : data.iconId, iconImage);
    notiImage->SetActive(data.skillType == SkillType::SpawnHero);
    ShowStars(starCount);
    cardButton->onClick.Set(this, &SkillCardUI::OnCardClicked);
    hadClick = false;
}

void SkillCardUI::ShowStars(int starCount) {
    // With 2 stars, the first two are lit and the third blinks. With 5, all are lit and none
    // blinks. From 6 on, only the evolved star shows.
    const bool evolved = starCount > kMostStars;
    for (int i = 0; i < starImages.Count(); ++i) starImages[i]->Owner().SetActive(!evolved && i < starCount);
    evoStarImage->Owner().SetActive(evolved);
    // Star indexes start at 0, so the count of lit stars is also the index of the next one.
    starCount < kMostStars ? StartBlinking(starCount) : StopBlinking();
}

void SkillCardUI::StartBlinking(int index) {
    // Cards are reused between draws; a blink left running would go on toggling its old star
    // alongside the new one.
    StopBlinking();
    if (starImages.HasIndex(index)) blinkCoroutine = StartRoutine(Blink(index));
}

Routine SkillCardUI::Blink(int index) {
    for (bool shown = true;; shown = !shown) {
        starImages[index]->Owner().SetActive(shown);
        co_await Seconds{kBlinkTime};
    }
}

void SkillCardUI::OnCardClicked() {
    // The order matters: hadClick stops a second tap on this card before ClaimPick is asked, and
    // ClaimPick turns down every card but the first one tapped.
    if (std::exchange(hadClick, true) || !menuGame->ClaimPick()) return;
    Audio_Manager::instance()->play("Click");
    // Ends any earlier tween on the card, so that it does not compete with the pulse for the
    // scale.
    Tweens::Kill(Owner());
    // Grows and shrinks back in 0.2 seconds. The card data is copied into the callback, so a Setup
    // during that time cannot change which skill is learned.
    Sequence(Owner())
        .Append(Tweens::Scale(Owner(), kPulseScale, kPulseTime).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(Owner(), 1, kPulseTime).SetEase(Ease::InSine))
        .OnComplete([this, picked = cardData] { menuGame->ExecuteSkillAction(picked); });
}

void SkillCardUI::SetBackgroundcolor(SkillType type) {
    const Shared<SkillTypeColors>& colors = menuGame->SkillTypeColors();
    // Without a colour table the background falls back to white.
    backgroundImage->color = colors ? colors->GetColor(type) : Colors::White;
}
