/*
 * Builds the card through which the player upgrades the wall, and wires it to the two components
 * that run it. The widgets are created under one object and handed to UpgradeWallCardUI, field by
 * field. UpgradeWall then goes on the area that holds the card and gets a link to the card and to
 * a burst of sparkles. Nothing here reads the level, health or price, so the texts hold no real
 * values when the function returns.
 */
#include "content/screens/WallCard.h"

#include "base/UpgradeWall.h"
#include "base/UpgradeWallCardUI.h"
#include "content/kit/Kit.h"
#include "content/scenes/SceneParts.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace content {

void BuildWallCard(SceneParts& scene) {
    Object& object = AddRect(scene.wallCardArea, "WallCard").Owner();
    auto& card = object.Add<UpgradeWallCardUI>();
    // Both backgrounds fill the whole card, one on top of the other. They are added before the
    // icon and the texts, so that these stand above whichever background shows.
    card.bgActiveImage = AddPanel(object, "Buyable", Place::Fill(), UiColors::Dusk);
    card.bgUnactiveImage = AddPanel(object, "TooDear", Place::Fill(), UiColors::Night);

    AddIcon(object, "Wall", Place::Left({140, 140}, {28, 4}), "wall");
    AddLabel(object, "Title", Place::TopLeft({130, 64}, {190, 22}),
             {.text = "Wall", .size = TextSize::Heading, .align = Align::Start});
    card.levelText = AddLabel(object, "Level", Place::TopLeft({260, 64}, {330, 25}),
                              {.color = UiColors::Yellow, .align = Align::Start});
    card.hpText =
        AddIconText(object, "Health", Place::TopLeft({210, 60}, {190, 94}), {.icon = "heart", .align = Align::Start})
            .label;
    card.hpIncreaseText = AddLabel(object, "Increase", Place::TopLeft({200, 60}, {400, 94}), {.align = Align::Start});

    const ButtonParts buy = AddButton(object, "UpgradeWall", Place::Right({290, 150}, {22, 4}),
                                      {.text = "Upgrade", .price = "0", .textSize = TextSize::Body});
    card.upgradeButton = buy.button;
    // The "0" passed above is a placeholder. This link to the label lets the real price be written
    // over it.
    card.priceText = buy.price;

    // Beside the card, which hides itself when the last level is bought.
    auto& panel = scene.wallCardArea->Add<UpgradeWall>();
    panel.wallCard = card;
    // The sparkle has the same Place as the wall icon, so the stars burst out over it. It hangs on
    // the area and not on the card, so hiding the card does not take the burst with it. With
    // playOnWake off, the effect waits until it is played.
    panel.upgradeEffect = ParticleSystem::AddTo(
        AddRect(scene.wallCardArea, "Sparkle", Place::Left({140, 140}, {28, 4})).Owner(), {.playOnWake = false,
                                                                                           .burst = 18,
                                                                                           .radius = 40,
                                                                                           .lifetime = {0.4f, 0.7f},
                                                                                           .speed = {250, 520},
                                                                                           .size = {30, 56},
                                                                                           .endSize = 0.2f,
                                                                                           .drag = 3,
                                                                                           .color = UiColors::Yellow,
                                                                                           .shape = EffectShape::Star,
                                                                                           .overlay = true});
}

}  // namespace content
