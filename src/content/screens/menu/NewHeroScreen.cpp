/*
 * Builds the screen that presents a newly won hero, on the object that the UI manager holds as
 * REWARDITEM. UIRewardHero gets the card's icon and the name label to fill in, and its OnClose
 * answers the Continue button.
 */
#include "content/scenes/SceneParts.h"
#include "content/screens/menu/MenuPages.h"
#include "content/screens/menu/MenuParts.h"
#include "framework/screens/UIManager.h"
#include "meta/UIRewardHero.h"

using namespace engine;

namespace content {

void BuildNewHeroScreen(SceneParts& scene) {
    auto& screen = scene.ui->REWARDITEM->Owner().Add<UIRewardHero>();
    AddBackdrop(screen, UiColors::Night);
    // The rays share the card's centre, (0, 80), and at 1400 across they reach well past its 560
    // by 690.
    AddRays(screen, Place::Center({1400, 1400}, {0, 80}), UiColors::Yellow.WithAlpha(0.6f));
    AddRibbon(screen, "Title", Place::Center({860, 190}, {0, 620}), "New Hero!", UiColors::Purple);

    const Card card =
        AddCard(screen, "Hero", Place::Center({560, 690}, {0, 80}), {.color = UiColors::Blue, .footer = 130});
    screen.iconImage = card.icon;
    screen.txtName = AddLabel(card.footer, "Name", Place::Fill(12), {.size = 84});

    AddLabel(screen, "Hint", Place::Center({900, 70}, {0, -370}), {.text = "Add it to your deck on the Cards page"});
    AddButton(screen, "CloseNewHero", Place::Center({520, 170}, {0, -570}),
              {.text = "Continue", .textSize = TextSize::Title})
        .button.onClick.Add(&screen, &UIRewardHero::OnClose);
}

}  // namespace content
