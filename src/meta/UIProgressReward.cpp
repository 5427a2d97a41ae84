/*
 * Shows a chapter's three chests and pays them out. ShowProgress turns the progress and the
 * collected marks into a state for each chest. A tap on an available chest draws its rewards and
 * opens the menu's popup, whose closing calls OnCollectReward to grant the lines, mark the chest
 * and redraw. Between those points selectedMilestoneIndex holds the chest, and a stored key lets a
 * later load finish it if the game ended. Two notices tell whether earlier or later chapters have
 * chests waiting.
 */
#include "meta/UIProgressReward.h"

#include "data/DataManager.h"
#include "data/tables/ProgressRewardConfig.h"
#include "engine/store/Store.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/sound/Audio_Manager.h"
#include "framework/widgets/UINoticeManager.h"
#include "meta/MenuLevel.h"
#include "meta/UIRewardInfo.h"

using namespace engine;
using Brenlo::UI::ItemInfo;
using TemplateSystems::DataManager;

namespace {

constexpr float kFullClearProgress = 0.5f;
constexpr float kPerfectClearProgress = 1;
// A chest pays its cards as it opens and its coins as its popup closes. In between, this key names it (its chapter
// times three, plus its index), so that a game that ends there pays the rest at its next launch.
constexpr std::string_view kOpenChestKey = "ProgressReward_Open";
constexpr float kShakeSeconds = 0.5f;
const ShakeSettings kShake{.strength = {0, 0, 7}, .vibrato = 10, .randomness = 70};

// Ties a chest's index to the numeric value of its grade, so reordering ClearType would change
// which progress opens which chest.
ClearType GradeOfChest(int index) {
    return static_cast<ClearType>(index);
}

// Adds coins and equipment only. Other lines pass without effect, as does equipment whose id has
// no row.
void Grant(const ItemInfo& line) {
    DataManager& data = *DataManager::Instance();
    if (line.ItemType == ItemInfo::kCurrency && line.Id == ItemInfo::kCoinId) {
        DataManager::AddCoins(ToInt(line.Quantity));
    } else if (line.ItemType == ItemInfo::kEquipment) {
        if (const auto row = data.GetEquipmentInfo(line.Id)) data.AddEquipmentIntoBag({row});
    }
}

void PayOut(int level, int chest, const List<ItemInfo>& lines) {
    // Lives until the function returns, so the grants, the mark and the key's removal share one
    // transaction. Split up, an interruption among them could pay the chest twice.
    const Store::Transaction wholeChest;
    for (const ItemInfo& line : lines) Grant(line);
    DataManager& data = *DataManager::Instance();
    // The chapter's marks are read, changed and written back as a whole, so the other chests keep
    // theirs.
    List<bool> collected = data.GetAllProgressRewardStates(level, UIProgressReward::MILESTONE_COUNT);
    collected[chest] = true;
    data.SaveAllProgressRewardStates(level, collected);
    Store::DeleteKey(kOpenChestKey);
}

// A chest waits when its grade is reached and its mark is unset. At progress 0.5 the grade is
// FullClear, so an unmarked FullClear chest waits and a PerfectClear one does not.
bool IsWaiting(int level, int chest) {
    const DataManager& data = *DataManager::Instance();
    return GradeOfChest(chest) <= UIProgressReward::GetClearTypeFromProgress(data.GetProgressValue(level)) &&
           !data.GetProgressRewardState(level, chest);
}

void PublishChestsBetween(const char* notice, int firstLevel, int lastLevel) {
    bool waiting = false;
    // Stops at the first chapter with a waiting chest. An empty range, such as 0 to -1, leaves the
    // flag false and so clears the notice.
    for (int level = firstLevel; level <= lastLevel && !waiting; ++level) {
        waiting = UIProgressReward::HasUncollectedRewards(level);
    }
    UINoticeManager<std::string>::Instance()->UpdateInfo(notice, waiting ? NoticeStatus::Red : NoticeStatus::None);
}

}  // namespace

// The menu may show a chapter before the page has had its first frame, so this cannot wait for Start.
void UIProgressReward::Wake() {
    for (int i = 0; i < MILESTONE_COUNT; ++i) {
        MilestoneChest& chest = milestoneChests[i];
        chest.clearType = GradeOfChest(i);
        if (chest.chestButton) chest.chestButton->onClick.Add(this, [this, i] { OnChestClicked(i); });
    }
}

void UIProgressReward::LoadProgressRewardForLevel(int level) {
    // While a chest is selected its key is still in use: finishing it here would pay its coins now
    // and again when the popup closes.
    if (selectedMilestoneIndex == kNoChest) FinishInterruptedChest();
    ShowProgress(level, DataManager::Instance()->GetProgressValue(level));
    UpdateProgressRewardNotifications();
}

void UIProgressReward::SetProgressAndCheckRewards(int level, float value) {
    UpdateProgressUI(level, value);
    CheckAndCollectAvailableMilestones();
    UpdateProgressRewardNotifications();
}

void UIProgressReward::SetProgressForClearType(int level, ClearType clearType) {
    SetProgressAndCheckRewards(level, ConvertClearTypeToProgress(clearType));
}

void UIProgressReward::LoadProgressRewardConfig(int level) {
    UpdateProgressUI(level, DataManager::Instance()->GetProgressValue(level));
}

void UIProgressReward::CheckAndCollectAvailableMilestones() {
    // Writes back the marks that ShowProgress loaded for this chapter. Chests are paid through
    // PayOut, after a tap or an interruption.
    DataManager::Instance()->SaveAllProgressRewardStates(currentLevelIndex, milestoneCollected);
}

void UIProgressReward::UpdateProgressUI(int level, float progress) {
    ShowProgress(level, progress);
    DataManager::Instance()->SaveProgressValue(level, progress);
}

// Draws without saving the progress, so a chapter can be browsed freely; UpdateProgressUI adds the
// save.
void UIProgressReward::ShowProgress(int level, float progress) {
    currentLevelIndex = level;
    milestoneCollected = DataManager::Instance()->GetAllProgressRewardStates(level, MILESTONE_COUNT);
    progressSlider->SetValue(progress);
    for (int i = 0; i < MILESTONE_COUNT; ++i) {
        const ChestState reached = milestoneCollected[i] ? ChestState::Collected : ChestState::Available;
        // Locked outranks the mark: at progress 0.5 a PerfectClear chest is locked whatever its
        // mark says, while a FullClear one is collected or available.
        const bool isLocked = GetClearTypeFromProgress(progress) < GradeOfChest(i);
        SetChestState(milestoneChests[i], isLocked ? ChestState::Locked : reached);
    }
    ShowLongestSurvival();
}

void UIProgressReward::SetChestState(MilestoneChest& chest, ChestState state) {
    chest.state = state;
    uiRewardInfo->Hide();
    const int sprite = static_cast<int>(state);
    // The state's number picks the picture, and a chest with too few pictures keeps its present
    // one.
    if (chest.chestSprites.HasIndex(sprite)) chest.icon->sprite = chest.chestSprites[sprite];

    const bool beckons = state == ChestState::Available;
    if (chest.readyEffect) chest.readyEffect->SetActive(beckons);
    Object& icon = chest.icon->Owner();
    // The shake loops forever, so it is stopped before the rotation is reset. Otherwise it would
    // go on turning a chest that no longer beckons, and each redraw would add another.
    Tweens::Kill(icon);
    icon.SetLocalRotation(kNoRotation);
    if (beckons) Tweens::ShakeRotation(icon, kShakeSeconds, kShake).SetEase(Ease::OutBack).SetLoops(kForever);
}

void UIProgressReward::ShowLongestSurvival() {
    if (!txtLongestSurvival) return;
    const int seconds = DataManager::Instance()->GetLongestTimeSurvival(currentLevelIndex);
    // 125 seconds read 02:05. Minutes do not roll over into hours, so 3700 seconds read 61:40.
    txtLongestSurvival->SetText(fmt::format("Longest Time Survived: {:02}:{:02}", seconds / 60, seconds % 60));
}

void UIProgressReward::OnChestClicked(int index) {
    // Each opening draws cards, so a second tap that beats the popup to the screen must not count.
    if (selectedMilestoneIndex != kNoChest) return;
    const MilestoneChest& chest = milestoneChests.at(index);
    if (chest.state == ChestState::Available) {
        selectedMilestoneIndex = index;
        ShowRewardPopup();
    } else {
        // A locked or collected chest only previews its contents, beside the chest itself.
        uiRewardInfo->Setup(chest.rectTransform->Owner(),
                            progressRewardConfig->GetRewardInfo(currentLevelIndex, chest.clearType));
    }
}

void UIProgressReward::ShowRewardPopup() {
    // Drawing the lines already pays the cards, so the draw and the key that records it belong
    // together. Cards saved without the key would leave the chest free to be opened for more.
    const Store::Transaction cardsAndMark;
    const List<ItemInfo> lines =
        progressRewardConfig->GetRewardsAtProgress(currentLevelIndex, GradeOfChest(selectedMilestoneIndex));
    // Chapter 4, chest 2 is stored as 4 * 3 + 2 = 14, and FinishInterruptedChest splits it again:
    // 14 / 3 = 4 and 14 % 3 = 2.
    Store::SetInt(kOpenChestKey, currentLevelIndex * MILESTONE_COUNT + selectedMilestoneIndex);
    menuLevel->ShowReward(lines);
    // The chapter and lines are copied into the callback, since the page may show another chapter
    // by the time the popup closes.
    menuLevel->OnRewardClosed = [self = Ref(this), level = currentLevelIndex, lines] {
        self->OnCollectReward(level, lines);
    };
}

void UIProgressReward::OnCollectReward(int level, const List<ItemInfo>& lines) {
    if (selectedMilestoneIndex == kNoChest) return;
    // The selection is cleared as the argument is taken and PayOut deletes the key, so the reload
    // below finds no chest left to finish.
    PayOut(level, std::exchange(selectedMilestoneIndex, kNoChest), lines);
    LoadProgressRewardForLevel(currentLevelIndex);
    Audio_Manager::instance()->play("Reward_Collected");
}

// The preview lists the chest's coins and draws no cards.
void UIProgressReward::FinishInterruptedChest() {
    const int opened = Store::GetInt(kOpenChestKey, kNoChest);
    const auto [level, chest] = std::pair{opened / MILESTONE_COUNT, opened % MILESTONE_COUNT};
    // The sign is tested first, because -1 would split into chapter 0 and chest -1. A chest that
    // is no longer waiting only loses its key.
    if (opened < 0 || !IsWaiting(level, chest)) return Store::DeleteKey(kOpenChestKey);
    PayOut(level, chest, progressRewardConfig->GetRewardInfo(level, GradeOfChest(chest)));
}

void UIProgressReward::UpdateProgressRewardNotifications() {
    // The chapter on screen is in neither range. Viewing chapter 2 with a saved level of 5 checks
    // 0 to 1 for one notice and 3 to 5 for the other.
    PublishChestsBetween(kEarlierNotice, 0, currentLevelIndex - 1);
    PublishChestsBetween(kLaterNotice, currentLevelIndex + 1, DataManager::Instance()->GetLevel());
}

bool UIProgressReward::HasUncollectedRewards(int level) {
    if (level < 0) return false;
    for (int chest = 0; chest < MILESTONE_COUNT; ++chest) {
        if (IsWaiting(level, chest)) return true;
    }
    return false;
}

// Tested from the highest threshold down, so 0.7 gives FullClear. Zero already counts as a partial
// clear, and a negative value means none.
ClearType UIProgressReward::GetClearTypeFromProgress(float progress) {
    if (progress >= kPerfectClearProgress) return ClearType::PerfectClear;
    if (progress >= kFullClearProgress) return ClearType::FullClear;
    return progress >= 0 ? ClearType::PartialClear : ClearType::None;
}

// Returns the lowest progress of a clear grade, which GetClearTypeFromProgress turns back into the
// same grade: FullClear gives 0.5, and 0.5 gives FullClear.
float UIProgressReward::ConvertClearTypeToProgress(ClearType clearType) {
    if (clearType == ClearType::PerfectClear) return kPerfectClearProgress;
    return clearType == ClearType::FullClear ? kFullClearProgress : 0;
}
