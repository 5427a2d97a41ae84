/*
 * Opens with a scale and a fade whenever its object is enabled, steps through the guide's texts,
 * and closes by the reverse movement. Both ways first kill the running tweens, so that an opening
 * and a closing never pull at the same values. The object is switched off only when the closing
 * fade ends, or the movement would not be seen.
 */
#include "run/timed/UIElementGuide.h"

#include "data/tables/GameConfig.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/screens/UIManager.h"
#include "run/timed/GameManagerTest2.h"

using namespace engine;

namespace Corvex {
namespace {

constexpr float kClosedScale = 0.8f;
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;

}  // namespace

void UIElementGuide::OnEnable() {
    StopMoving();
    // The last movement may have been cut short anywhere, so the starting values are set afresh.
    Owner().SetLocalScale(kClosedScale);
    canvasGroup->alpha = 0;
    Tweens::Scale(Owner(), 1, kOpenSeconds).SetEase(Ease::OutBack);
    Tweens::Fade(*canvasGroup, 1, kOpenSeconds);
    ShowPage(0);
}

void UIElementGuide::ShowPage(int index) {
    indexStep = index;
    const List<std::string>& texts = GameManagerTest2::GameConfig()->guide;
    // An index without a text leaves the former one standing.
    if (texts.HasIndex(index)) description->SetText(texts[index]);
    // The first page offers only the next button and later pages only the close button.
    buttonClose->SetActive(index > 0);
    buttonNext->SetActive(index == 0);
}

void UIElementGuide::OnClose() {
    StopMoving();
    Tweens::Scale(Owner(), kClosedScale, kCloseSeconds).SetEase(Ease::InBack);
    Tweens::Fade(*canvasGroup, 0, kCloseSeconds).SetOwner(this).OnComplete([this] {
        UISystems::UIManager::instance()->CloseTutorialElement();
        Owner().SetActive(false);
    });
}

void UIElementGuide::StopMoving() {
    Tweens::Kill(Owner());
    Tweens::Kill(canvasGroup);
}

}  // namespace Corvex
