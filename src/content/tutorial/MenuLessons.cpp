/*
 * Teaches the menu pages: upgrading a card, equipping an item and learning a talent. Steps are
 * registered with cues that look at the live page each time they are asked, and give either a
 * thing to point at or nothing. The step that leads to a tab is separate from the lesson that
 * starts once that tab is open, and TabHint fills the gap by pointing at the tab of a lesson that
 * can be finished. The cues keep references to widgets, so the pages must live as long as the
 * steps.
 */
#include <algorithm>

#include "content/scenes/SceneParts.h"
#include "content/tutorial/Lessons.h"
#include "content/tutorial/StepBuilder.h"
#include "data/DataManager.h"
#include "data/HeroCardData.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/screens/UIManager.h"
#include "meta/MenuLevel.h"
#include "meta/TabMenu.h"
#include "meta/cards/DeckBuilder.h"
#include "meta/cards/HeroCardBuildUI.h"
#include "meta/cards/PopupUpgradeCardHeros.h"
#include "meta/equipment/EquipmentUI.h"
#include "meta/equipment/InfoItemEquipmentPopup.h"
#include "meta/equipment/ItemEquipmentUI.h"
#include "meta/talents/TalentCardUI.h"
#include "meta/talents/TalentsUI.h"
#include "run/tutorial/Tutorial.h"
#include "run/tutorial/TutorialManager.h"

using namespace engine;
using enum TutorialStepID;
using TemplateSystems::DataManager;
using Tab = TabMenu::Menu;

namespace content {
namespace {

using Cue = std::optional<TutorialCue>;

// Places for the words.
const Place kAboveTabBar = Place::Bottom(StepBuilder::kWordsSize, {0, 350});
const Place kMidScreen = Place::Bottom(StepBuilder::kWordsSize, {0, 950});
const Place kAbovePopup = Place::Center(StepBuilder::kWordsSize, {0, 720});

// The enum's value is the index, so the tabs must be listed in the order of TabMenu::Menu.
const Object& ButtonOf(const TabMenu& tabs, Tab tab) {
    return tabs.tabs[static_cast<int>(tab)].button->Owner();
}

// The current tab alone does not tell whether the menu is showing, so the game state is tested
// too.
bool IsOpen(const TabMenu& tabs, Tab tab) {
    return *UISystems::UIManager::gameState == UISystems::GameState::MENU && tabs.CurrentMenu() == tab;
}

// Whether a tap on its middle would press it, with no popup in the way.
bool CanTap(const Object& button) {
    // Asks what a press at the widget's centre would land on. A popup on top, or a child that
    // takes the press itself, yields another object, and the answer is no. So is a miss.
    const std::optional<UiHit> hit = EventSystem::Raycast(button.Get<UiRect>()->ScreenRect().Center());
    return hit && hit->pressed == &button;
}

// The text is copied into the cue, but the widget and the card are kept by reference and pointer,
// so both must outlive the step. No canBeFinished is set: a caller whose step depends on coins or
// popups has to add it.
StepDesign TapStep(const Object& widget, const std::string& text, const Place& wordsAt, const Object* card = nullptr) {
    return {.cue = [&widget, text, card] { return TutorialCue::Tap(widget, text, card); }, .wordsAt = wordsAt};
}

// Copies and price are looked up by the card's present level. The test for the top level comes
// first, so neither lookup is made for a card that has no next level.
bool CanUpgrade(const HeroCardData& card) {
    const DataManager& data = *DataManager::Instance();
    return card.Level < data.GetMaxLevelUpgradeCard() && card.Quantity >= data.GetUpgradeCardHeroCount(card.Level) &&
           DataManager::CanAfford(data.GetUpgradeCardHeroPrice(card.Level));
}

// Cards in any state other than Build are passed over, even if they could be upgraded.
bool CanUpgradeDeck() {
    return std::ranges::any_of(DataManager::Instance()->CardsCollectionData(), [](const Shared<HeroCardData>& card) {
        return card->CardState == TemplateSystems::CardState::Build && CanUpgrade(*card);
    });
}

// Points at the first slot whose hero can be upgraded and whose middle can be tapped now. Empty
// slots are skipped, and so are covered ones, so there is no cue while a popup hides them all.
Cue DeckCue(const TabMenu& tabs, const DeckBuilder& deck) {
    if (!IsOpen(tabs, Tab::Card_Menu)) return std::nullopt;
    for (const Ref<HeroCardBuildUI>& slot : deck.cardBuildslots) {
        if (!slot->GetCardData() || !CanUpgrade(*slot->GetCardData()) || !CanTap(slot->Owner())) continue;
        return TutorialCue::Tap(slot->Owner(),
                                "This hero has a card to spare.\n" + Stress("Tap him") + " to take a look.");
    }
    return std::nullopt;
}

// The popup may show a hero who cannot be upgraded yet, whose button takes no taps: then the step stands aside, and
// the player is free. Closed, it is opened again on a hero who can.
Cue UpgradeCue(const TabMenu& tabs, const DeckBuilder& deck) {
    const Button& upgrade = *deck.popupUpgradeCardHero->upgradeButton;
    if (!upgrade.Owner().IsActiveInHierarchy()) return DeckCue(tabs, deck);
    if (!upgrade.IsInteractable()) return std::nullopt;
    return TutorialCue::Tap(upgrade.Owner(), Stress("Upgrade") + " him! He keeps his\nlevel in every battle.");
}

void AddCardSteps(SceneParts& scene, StepBuilder& steps) {
    const TabMenu& tabs = *scene.menu->tabMenu;
    // The page may be closed while the tutorial is being built, so inactive objects are searched
    // as well.
    const DeckBuilder& deck = *scene.cardsPage->GetInChildren<DeckBuilder>(Inactive::Include);
    steps.AddMenuStep(Card_Menu,
                      TapStep(ButtonOf(tabs, Tab::Card_Menu),
                              "Let's strengthen your army.\nOpen your " + Stress("Cards") + ".", kAboveTabBar));
    // Without the coins or the copies both wait, and the player is free meanwhile.
    steps.AddMenuStep(Pick_Card, {.cue = [&tabs, &deck] { return DeckCue(tabs, deck); },
                                  .canBeFinished = CanUpgradeDeck,
                                  .wordsAt = kAboveTabBar});
    steps.AddMenuStep(Upgrade_Card, {.cue = [&tabs, &deck] { return UpgradeCue(tabs, deck); },
                                     .canBeFinished = CanUpgradeDeck,
                                     .wordsAt = kAbovePopup});
    steps.AddMenuStep(Back_to_fight, TapStep(*scene.mainPage->FindDescendant("Play"),
                                             "The horde won't wait.\nTap " + Stress("Play") + "!", kMidScreen));
    // The lesson spans just the two steps on the Cards page. Card_Menu comes before the tab is
    // open and Back_to_fight belongs to the main page, so both stay outside it.
    steps.AddLesson({Pick_Card, Upgrade_Card, [&tabs] { return IsOpen(tabs, Tab::Card_Menu); }});
}

// Null when the bag shows nothing. A full bag can be scrolled, even from inside the cut-out.
Ref<Object> FirstInBag(const EquipmentUI& page) {
    const Rect window = page.equipmentListContent->Parent()->Get<UiRect>()->ScreenRect();
    for (Object* tile : page.equipmentListContent->Children()) {
        // A tile that is being destroyed can still be among the children, and the hand must not
        // point at it.
        if (!tile->IsActiveInHierarchy() || tile->IsBeingDestroyed()) continue;
        // One unit of slack absorbs rounding. With the window's max.y at 1000, a tile ending at
        // 1000.5 is taken, while one ending at 1040 is scrolled partly out and the next is tried.
        // The other edge is not tested.
        if (tile->Get<UiRect>()->ScreenRect().max.y <= window.max.y + 1) return tile;
    }
    return nullptr;
}

// For both steps, since a player who quit between them has to open the item again.
Cue EquipCue(const EquipmentUI& page) {
    // The button's visibility tells whether the popup is open. If it is, the cue goes straight to
    // Equip, and otherwise back to the bag.
    const Object& equip = page.infoItemEquipmentPopup->equipButton->Owner();
    if (equip.IsActiveInHierarchy())
        return TutorialCue::Tap(equip, Stress("Equip") + " it, and I will\nfight all the better.");
    const Ref<Object> item = FirstInBag(page);
    return item ? TutorialCue::Tap(*item, "There is gear in your bag.\n" + Stress("Tap") + " this piece.")
                : std::nullopt;
}

void AddEquipmentSteps(SceneParts& scene, StepBuilder& steps) {
    const TabMenu& tabs = *scene.menu->tabMenu;
    const EquipmentUI& page = *scene.equipmentPage->GetInChildren<EquipmentUI>(Inactive::Include);
    const auto canBeFinished = [&page] {
        const Ref<Object> item = FirstInBag(page);
        // While Pick_Item is the current step, the popup it opens may lie over the tile, and
        // CanTap would then refuse. An item in the bag is enough in that case.
        const bool hasJustOpenedItem = Tutorial::IsCurrent(Pick_Item);
        return item && (hasJustOpenedItem || CanTap(*item));
    };
    const StepDesign design{
        .cue = [&page] { return EquipCue(page); }, .canBeFinished = canBeFinished, .wordsAt = kAbovePopup};
    steps.AddMenuStep(Equipment_Menu,
                      TapStep(ButtonOf(tabs, Tab::Equipment_Menu),
                              "I could do with some armour.\nOpen your " + Stress("Gear") + ".", kAboveTabBar));
    steps.AddMenuStep(Pick_Item, design);
    steps.AddMenuStep(Equip_Item, design);
    steps.AddLesson({Pick_Item, Equip_Item, [&tabs] { return IsOpen(tabs, Tab::Equipment_Menu); }});
}

void AddTalentSteps(SceneParts& scene, StepBuilder& steps) {
    const TabMenu& tabs = *scene.menu->tabMenu;
    // The words below name Attack, so the first talent card has to be that one.
    const TalentCardUI& card = *scene.talentsPage->GetInChildren<TalentsUI>(Inactive::Include)->talentCards[0];
    const Button& learn = *card.upgradeButton;
    steps.AddMenuStep(Talent_Menu,
                      TapStep(ButtonOf(tabs, Tab::Talent_Menu),
                              "Coins also buy training.\nOpen your " + Stress("Talents") + ".", kAboveTabBar));
    StepDesign design =
        TapStep(learn.Owner(), "Talents last for good.\nLearn " + Stress("Attack") + ".", kMidScreen, &card.Owner());
    // The button must accept presses and have nothing lying over it. Either failing means that the
    // step cannot be finished now.
    design.canBeFinished = [&learn] { return learn.IsInteractable() && CanTap(learn.Owner()); };
    steps.AddMenuStep(Learn_Talent, design);
    // A lesson of one step, which is therefore both its first and its last.
    steps.AddLesson({Learn_Talent, Learn_Talent, [&tabs] { return IsOpen(tabs, Tab::Talent_Menu); }});
}

// Some lessons wait for the player to open a tab. This is the tab of the next one that could be finished.
std::optional<Tab> NextTabToVisit() {
    if (!Tutorial::IsDone(Card_Menu)) return std::nullopt;
    const bool cardsWait = !Tutorial::IsDone(Upgrade_Card) && CanUpgradeDeck();
    const bool cardsRun = Tutorial::IsRunning(Pick_Card) || Tutorial::IsRunning(Upgrade_Card);
    // Cards take precedence, and theirs is the only tab offered while a step is active, provided
    // that it is one of the two card steps. A player who wanders off in the middle is led back
    // this way.
    if (cardsWait && (cardsRun || !TutorialManager::instance()->IsStepActive())) return Tab::Card_Menu;
    if (TutorialManager::instance()->IsStepActive()) return std::nullopt;
    // With Upgrade_Card still current and no step active, the way on is the main page, where
    // Back_to_fight points at Play. Returning here keeps gear and talents from being offered
    // before that.
    if (Tutorial::IsCurrent(Upgrade_Card)) return Tab::Main_Menu;
    DataManager& data = *DataManager::Instance();
    // Gear goes before talents. Each is offered only if the player has what it needs: an item in
    // the bag, or the coins for the first talent.
    if (!Tutorial::IsDone(Equip_Item) && !data.BagEquipmentData().empty()) return Tab::Equipment_Menu;
    if (!Tutorial::IsDone(Learn_Talent) && DataManager::CanAfford(data.GetTalentPrice(1))) return Tab::Talent_Menu;
    return std::nullopt;
}

// Only a hand, with no words to cover a page that the player is free to use.
Cue TabHint(const TabMenu& tabs) {
    const std::optional<Tab> tab = NextTabToVisit();
    // The empty case must be tested first, since ButtonOf needs a tab. There is also no hint on
    // the tab itself or while its button is covered.
    if (!tab || tabs.CurrentMenu() == tab || !CanTap(ButtonOf(tabs, *tab))) return std::nullopt;
    return TutorialCue::Tap(ButtonOf(tabs, *tab), "");
}

}  // namespace

void AddMenuLessons(SceneParts& scene, StepBuilder& steps) {
    AddCardSteps(scene, steps);
    AddEquipmentSteps(scene, steps);
    AddTalentSteps(scene, steps);
    // One hint serves all three lessons. The lambda keeps a reference to the tab menu and not to
    // the scene parts, which it does not need later.
    steps.AddMenuHint({.cue = [&tabs = *scene.menu->tabMenu] { return TabHint(tabs); }, .leavesFree = true});
}

}  // namespace content
