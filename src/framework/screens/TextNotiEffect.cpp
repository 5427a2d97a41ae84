/*
 * Reuses a single label for all notices: ShowNoti resets what the previous animation changed, then
 * starts a new sequence that ends by deactivating the label.
 */
#include "framework/screens/TextNotiEffect.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;
constexpr float kRise = 250;
constexpr float kRiseSeconds = 2;
}  // namespace

void TextNotiEffect::Start() {
    // If a notice was requested before Start ran, hiding the label now would cut it off.
    if (textNoti && !animation.IsActive()) textNoti->Owner().SetActive(false);
}

void TextNotiEffect::ShowNoti(const std::string& message) {
    // An instance that was made on demand has no label.
    if (!textNoti) return;
    // Comes before the reset, or the old sequence would go on moving and fading the label under
    // the new message.
    animation.Kill();
    Object& notice = textNoti->Owner();
    textNoti->SetText(message);
    textNoti->SetAlpha(1);
    textNoti->GetRect().SetAnchoredPosition({0, 0});
    notice.SetLocalScale(0);
    notice.SetActive(true);
    animation = Sequence(notice)
                    .Append(Tweens::Scale(notice, kPopScale, kPopSeconds).SetEase(Ease::OutBack))
                    .Append(Tweens::AnchoredMoveY(textNoti->GetRect(), kRise, kRiseSeconds))
                    .Join(Tweens::Fade(*textNoti, 0, kRiseSeconds))
                    .OnComplete([&notice] { notice.SetActive(false); });
}
