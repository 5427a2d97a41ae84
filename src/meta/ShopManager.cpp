/*
 * Sells a random locked skin and plays a short show around the result. Refresh draws the buttons
 * from the saved unlock states. UnlockRandom picks the winner, takes the price and saves the
 * unlock, then starts Reveal, which hops the highlight about and ends on the winner. While
 * isRevealing is set, no second purchase goes through.
 */
#include "meta/ShopManager.h"

#include "data/DataManager.h"
#include "data/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/screens/UIManager.h"

using namespace engine;
using TemplateSystems::DataManager;

namespace UISystems {
namespace {

constexpr int kHighlightHops = 10;
constexpr float kHopSeconds = 0.12f;
constexpr int kNoItem = -1;

bool IsUnlocked(int id) {
    return PlayerPrefsManager::GetItemUnlockedState(id) == 1;
}

}  // namespace

void ShopButton::Configure(Shared<Sprite> sprite, bool isUnlocked) {
    itemImage->sprite = std::move(sprite);
    itemImage->Owner().SetActive(isUnlocked);
    lockedCover->SetActive(!isUnlocked);
}

void ShopButton::SetHighlighted(bool highlighted) {
    highlight->SetActive(highlighted);
}

void ShopManager::Wake() {
    unlockRandomButton->onClick.Add(this, &ShopManager::UnlockRandom);
}

void ShopManager::OnEnable() {
    // If closing the shop cuts Reveal short, its own reset is never reached, and the flag would
    // block purchases from then on.
    isRevealing = false;
    Highlight(kNoItem);
    Refresh();
}

void ShopManager::Refresh() {
    // Sprites pair with buttons by index, so a shorter list would be read past its end. Spare
    // sprites are ignored.
    if (itemsSprites.Count() < itemButtons.Count()) {
        LOG_ERROR("Not enough Sprites added to the itemsSprites Array, configuration Impossible");
    } else {
        for (int id = 0; id < itemButtons.Count(); ++id) itemButtons[id]->Configure(itemsSprites[id], IsUnlocked(id));
    }
    unlockRandomButton->SetInteractable(DataManager::CanAfford(itemPrice));
    unlockRandomButton->Owner().SetActive(!LockedItems().empty());
}

List<int> ShopManager::LockedItems() const {
    List<int> locked;
    for (int id = 0; id < itemButtons.Count(); ++id) {
        if (!IsUnlocked(id)) locked.Add(id);
    }
    return locked;
}

void ShopManager::Highlight(int id) {
    for (int i = 0; i < itemButtons.Count(); ++i) itemButtons[i]->SetHighlighted(i == id);
}

// The skin is saved together with its price, so closing the shop in mid-show loses nothing.
void ShopManager::UnlockRandom() {
    const List<int> locked = LockedItems();
    if (isRevealing || locked.empty() || !DataManager::CanAfford(itemPrice)) return;
    const int winner = Random::Pick(locked);
    UIManager::AddCoins(-itemPrice);
    PlayerPrefsManager::SetItemUnlockedState(winner, 1);
    // The list was taken before the winner was saved as unlocked, so the hops can land on the
    // winner too.
    StartRoutine(Reveal(locked, winner));
}

Routine ShopManager::Reveal(List<int> candidates, int winner) {
    isRevealing = true;
    // Ten hops of 0.12 seconds make a show of about 1.2 seconds.
    for (int hop = 0; hop < kHighlightHops; ++hop) {
        Highlight(Random::Pick(candidates));
        co_await Seconds{kHopSeconds};
    }
    isRevealing = false;
    Highlight(winner);
    // Lifts the winner's cover, and removes the unlock button if no locked skin is left.
    Refresh();
}

}  // namespace UISystems
