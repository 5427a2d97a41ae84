/*
 * Fills the manager's MENUPAUSE group with the pause popup: the skills earned, the way home, the
 * way back into the level and a guide. The UIMenuPause component added here keeps the skill list
 * and the guide button, and handles Home itself. Resume goes to the manager instead. BuildScreens
 * must have run first, because the group comes from there.
 */
#include "content/screens/PauseScreen.h"

#include "content/kit/Kit.h"
#include "content/scenes/SceneParts.h"
#include "content/screens/GuidePages.h"
#include "content/screens/IconLists.h"
#include "framework/screens/UIManager.h"
#include "run/hud/ListViewManager.h"
#include "run/hud/UIMenuPause.h"
#include "run/timed/UIGuide.h"

using namespace engine;

namespace content {

void BuildPauseScreen(SceneParts& scene) {
    UIMenuPause& screen = scene.ui->MENUPAUSE->Owner().Add<UIMenuPause>();
    const Popup popup = AddPopup(screen, "PausePopup", {.title = "Paused", .size = kPausePopupSize, .closeName = ""});

    AddLabel(popup.body, "Heading", Place::TopBand(60), {.text = "Your skills", .color = UiColors::SoftInk});
    Image& well = AddWell(popup.body, "SkillWell", Place::TopBand(400, 70));
    // Five tiles of 126 and four gaps of 21 need 714 in width, so a larger tile or another column
    // needs a wider well.
    screen.listViewSkills = AddSkillList(well, "Skills", Place::Fill(30), 126, 5);
    AddLabel(
        well, "Hint", Place::BottomBand(44, 14, 30),
        {.text = "Throw cards in the bin to earn new skills", .size = TextSize::Small, .color = UiColors::SoftInk});

    AddButton(popup.body, "Home", Place::BottomLeft({340, 150}),
              {.text = "Home", .color = UiColors::Red, .icon = "home"})
        .button.onClick.Add(&screen, &UIMenuPause::OnHomeClick);
    AddButton(popup.body, "Resume", Place::BottomRight({430, 150}), {.text = "Resume", .icon = "play"})
        .button.onClick.Add(scene.ui.Pointer(), &UISystems::UIManager::SetResume);

    // Over the buttons of the pause screen, which it hides while it is open.
    UIGuideManager& guide = AddGuidePages(screen);
    // It sits 180 above the bottom, which leaves 30 over the two lower buttons with their height
    // of 150.
    ButtonParts guideButton = AddButton(popup.body, "Guide", Place::Bottom({560, 140}, {0, 180}),
                                        {.text = "How to play", .color = UiColors::Blue, .icon = "info"});
    // The capture refers to the guide component and not to the local name, so it still holds after
    // this function returns, as long as the component lives.
    guideButton.button.onClick.Add(&guide, [&guide] { guide.Show(GuideType::Element); });
    screen.btnGuide = guideButton.button.Owner();
}

}  // namespace content
