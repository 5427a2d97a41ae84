/*
 * Turns settings, counters and flags into keys and numbers in the store, with nothing cached here,
 * so every read goes to the store. Limits on coins, switches and levels are applied on reading,
 * while their writes pass the number on as given.
 */
#include "data/PlayerPrefsManager.h"

#include <limits>

#include "data/SavedLimits.h"
#include "engine/core/EnumName.h"
#include "engine/store/Store.h"

using namespace engine;

namespace UISystems {
namespace {

constexpr int kNoCoins = -1;

int ReadSwitch(std::string_view key) {
    // A switch never saved reads as 1, and so does any number other than 0: a saved 5 is on.
    return Store::GetInt(key, 1) == 0 ? 0 : 1;
}

std::string TutorialKey(int id) {
    return fmt::format("{}_{}", PlayerPrefsManager::TUTORIALKEY, id);
}

std::string ItemKey(int id) {
    return fmt::format("{}{}", PlayerPrefsManager::ITEMUNLOCKEDKEY, id);
}

}  // namespace

// A balance below none, or beyond an int, is damage and reads as none.
int PlayerPrefsManager::GetCoins() {
    // The key is looked up first because a saved 0 must stay distinct from no balance at all,
    // which gives -1.
    return Store::HasKey(COINSKEY) ? Store::GetInt(COINSKEY, 0, 0, std::numeric_limits<int>::max()) : kNoCoins;
}

void PlayerPrefsManager::SaveCoins(int value) {
    Store::SetInt(COINSKEY, value);
}

int PlayerPrefsManager::GetSoundState() {
    return ReadSwitch(SOUNDKEY);
}

void PlayerPrefsManager::SetSoundState(int value) {
    Store::SetInt(SOUNDKEY, value);
}

int PlayerPrefsManager::GetMusicState() {
    return ReadSwitch(MUSICKEY);
}

void PlayerPrefsManager::SetMusicState(int value) {
    Store::SetInt(MUSICKEY, value);
}

int PlayerPrefsManager::GetVibrationState() {
    return ReadSwitch(VIBRATION);
}

void PlayerPrefsManager::SetVibrationState(int value) {
    Store::SetInt(VIBRATION, value);
}

int PlayerPrefsManager::GetTutorial(int id) {
    return Store::GetInt(TutorialKey(id)) == 0 ? 0 : 1;
}

void PlayerPrefsManager::SaveTutorial(int id) {
    Store::SetInt(TutorialKey(id), 1);
}

int PlayerPrefsManager::GetLevel(TYPELEVEL type) {
    // The enumerator's name is the key, so renaming one would lose the level saved under it.
    return Store::GetInt(EnumName(type), 0, 0, SavedLimits::kMaxLevel);
}

void PlayerPrefsManager::SaveLevel(TYPELEVEL type, int value) {
    Store::SetInt(EnumName(type), value);
}

int PlayerPrefsManager::GetItemUnlockedState(int id) {
    return Store::GetInt(ItemKey(id));
}

void PlayerPrefsManager::SetItemUnlockedState(int id, int value) {
    Store::SetInt(ItemKey(id), value);
}

}  // namespace UISystems
