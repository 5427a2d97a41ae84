#include "content/prefabs/FloatingTexts.h"

#include "combat/enemies/HitType.h"
#include "content/kit/Kit.h"
#include "engine/core/EnumName.h"
#include "framework/effects/FloatingTextBehaviours.h"

using namespace engine;

namespace content {
namespace {

Corvex::FloatingTextCase DamageNumber(HitType type, Color color, float size) {
    const auto build = [color, size](Object& root) {
        using Easing = Corvex::QuarnTween::Ease::Type;
        auto& number = root.Add<Corvex::Combat::FloatingTextHitBehaviour>();
        number.floatingText = AddWorldLabel(root, "Number", kZero, {.size = size, .color = color});
        // The behaviour turns it towards the camera itself, with a tilt that facing the camera would undo.
        root.GetInChildren<WorldCanvas>()->billboard = false;
        number.scale = 1.3f;
        number.delay = 0.04f;
        number.time = 0.25f;
        number.easing = Easing::QuadOut;
        number.scaleTime = 0.2f;
        number.scaleEasing = Easing::BackOut;
        number.disableDelay = 0.2f;
    };
    return {EnumName(type), Prefab(EnumName(type) + "Number", build)};
}

}  // namespace

List<Corvex::FloatingTextCase> FloatingTexts() {
    return {
        // Small enough to leave the unit they come from in sight; a weak spot's hit still stands out.
        DamageNumber(HitType::Hit, UiColors::White, 30),
        DamageNumber(HitType::HitResist, Lerp(UiColors::Grey, UiColors::White, 0.5f), 25),
        DamageNumber(HitType::HitWeakness, UiColors::Yellow, 44),
    };
}

}  // namespace content
