/*
 * Start builds the cursor as a sibling of this component's object, and Update then places it at
 * the pointer each frame, starts a punch on a press and toggles its alpha on a typed c or C.
 */
#include "framework/widgets/CursorController.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
constexpr float kOffsetUnit = 10;
constexpr float kPunchDepth = -0.2f;
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrations = 2;
}  // namespace

void CursorController::Start() {
    Object& cursor = Owner().Parent()->AddChild("CustomCursor");
    Image& image = cursor.Add<Image>();
    image.sprite = Sprite::FromTexture(cursorTexture);
    cursorRect = image.GetRect();
    cursorRect->SetSize(image.sprite->size * normalScale);
    _canvasGroup = cursor.Add<CanvasGroup>();
    // Begins invisible; the toggle in Update turns 0 into 1 and back.
    _canvasGroup->alpha = 0;
}

void CursorController::Update() {
    const Vec2 size = cursorRect->Size();
    // Puts the fingertip, on the picture's top edge, under the pointer: at 1000 by 800, scale 1
    // and offsetX 45, the centre lies 500 - 450 = 50 right and 400 down.
    const Vec2 toCentre{size.x / 2 - kOffsetUnit * offsetX * normalScale, -size.y / 2};
    cursorRect->Owner().SetPosition({Input::PointerPosition() + toCentre, 0});
    if (Input::PrimaryPressed() && !isClicked) Punch();
    if (Input::TypedText().find_first_of("cC") != std::string::npos) _canvasGroup->alpha = 1 - _canvasGroup->alpha;
}

void CursorController::Punch() {
    isClicked = true;
    Tweens::PunchScale(cursorRect->Owner(), Vec3(kPunchDepth), kPunchSeconds, kPunchVibrations)
        .SetOwner(this)
        .OnComplete([this] { isClicked = false; });
}
