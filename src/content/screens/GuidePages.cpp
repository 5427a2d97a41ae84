/*
 * Builds two sets of help: the numbered guide pages, and a first guide for newcomers over the
 * pause screen. AddGuidePages turns each entry of Pages into a popup with its own UIGuide and
 * lists them in a UIGuideManager, which it returns. BuildFirstGuide makes a single popup whose
 * text and buttons belong to a UIElementGuide, and gives that guide to a NewcomerGuide watcher.
 * The pause menu must exist before the first guide is built.
 */
#include "content/screens/GuidePages.h"

#include <fmt/format.h>

#include "content/scenes/SceneParts.h"
#include "content/tables/Buildings.h"
#include "content/tutorial/StepBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/screens/UIManager.h"
#include "run/hud/NewcomerGuide.h"
#include "run/timed/UIElementGuide.h"
#include "run/timed/UIGuide.h"

using namespace engine;

namespace content {
namespace {

struct Page {
    const char* name;
    std::string title;
    const char* icon;
    std::string text;
};

// Short lines, for a phone held at arm's length. Each page says what to do, and what it brings.
std::vector<Page> Pages() {
    // The order here is the order of the pages and of their numbers. The line breaks are set by
    // hand, so a longer text has to be broken anew to fit the page.
    return {
        {"BeltGuide", "The card belt", "merge",
         "Cards ride in on the belt at\nthe foot of the screen.\n\nThree " + Stress("of the same card") +
             " side by side\n" + Stress("merge") +
             " into one rarer card.\n\nDrag a card along the belt\nto line three up."},
        {"BinGuide", "The bin", "bin",
         "Pull a card you do not need\nup into the " + Stress("bin") + " that opens\nabove the belt, for " +
             Stress("experience") + ".\nRarer cards give more.\n\nFill the purple bar to " + Stress("level up") +
             "\nand pick a new skill\nfor this chapter."},
        {"WoodGuide", "Wood", "wood",
         "Buildings cost " + Stress("wood") + ".\nA red price means you need more.\n\nA " + Stress("lumber house") +
             " pays wood\nafter every wave.\n\nStand by a tree in the light\nto chop it for " +
             fmt::format("{} wood.", kWoodPerTree)},
    };
}

constexpr Vec2 kPageSize{900, 1180};
constexpr Vec2 kIconSize{200, 200};
constexpr Vec2 kButtonSize{340, 150};

// The body is stacked from the bottom: the buttons reach up to 150, the count lies from 180 to
// 240, and the text starts at 250. At the top the icon ends at 10 + 200 = 210, also clear of the
// text.
UIGuide& AddPage(Parent parent, const Page& page, int number, int count) {
    const Popup popup = AddPopup(parent, page.name, {.title = page.title, .size = kPageSize, .closeName = ""});
    AddIcon(popup.body, "Icon", Place::Top(kIconSize, {0, 10}), page.icon);
    Label& text =
        AddLabel(popup.body, "Text", Place::Inset({10, 250, 10, 250}), {.text = page.text, .color = UiColors::Ink});
    AddLabel(popup.body, "Count", Place::Bottom({160, 60}, {0, 180}),
             {.text = fmt::format("{} / {}", number, count), .size = TextSize::Small, .color = UiColors::SoftInk});
    Button& close =
        AddButton(popup.body, "Close", Place::BottomLeft(kButtonSize), {.text = "Close", .color = UiColors::Red})
            .button;
    Button& next =
        AddButton(popup.body, "Next", Place::BottomRight(kButtonSize), {.text = "Next", .icon = "arrow_right"}).button;
    // The buttons get no handlers here. The guide receives them as fields, unlike in
    // BuildFirstGuide, which connects the clicks itself.
    return popup.group.Owner().Add<UIGuide>([&](UIGuide& guide) {
        guide.guidePanel = popup.group.Owner();
        guide.nextButton = next;
        guide.closeButton = close;
        guide.guideText = text;
    });
}

}  // namespace

UIGuideManager& AddGuidePages(Parent parent) {
    UiRect& root = AddRect(parent, "Guide");
    UIGuideManager& manager = root.Owner().Add<UIGuideManager>();
    const std::vector<Page> pages = Pages();
    for (size_t i = 0; i < pages.size(); ++i) {
        // The index starts at 0 and the printed number at 1, so the first of three pages reads "1
        // / 3".
        manager.uIGuides.Add(AddPage(root, pages[i], static_cast<int>(i) + 1, static_cast<int>(pages.size())));
    }
    return manager;
}

void BuildFirstGuide(SceneParts& scene) {
    const Popup popup = AddPopup(*scene.ui->MENUPAUSE, "FirstGuide",
                                 {.title = "Good to know", .size = kPausePopupSize, .closeName = ""});
    AddIcon(popup.body, "Icon", Place::Top(kIconSize, {0, 10}), "info");
    Label& text = AddLabel(popup.body, "Text", Place::Inset({10, 230, 10, 180}), {.text = "", .color = UiColors::Ink});
    // Next and Close share one place, so only one of them may be active at a time. The guide gets
    // both objects for that, besides the clicks.
    ButtonParts next =
        AddButton(popup.body, "Next", Place::Bottom(kButtonSize), {.text = "Next", .icon = "arrow_right"});
    ButtonParts close =
        AddButton(popup.body, "Close", Place::Bottom(kButtonSize), {.text = "Got it", .color = UiColors::Green});
    Object& root = popup.group.Owner();
    Corvex::UIElementGuide& guide = root.Add<Corvex::UIElementGuide>([&](Corvex::UIElementGuide& fields) {
        fields.description = text;
        fields.buttonNext = next.button.Owner();
        fields.buttonClose = close.button.Owner();
        fields.canvasGroup = popup.group;
    });
    next.button.onClick.Add(&guide, &Corvex::UIElementGuide::OnNext);
    close.button.onClick.Add(&guide, &Corvex::UIElementGuide::OnClose);
    // The popup starts out hidden. The watcher therefore sits on the UI's own object, which this
    // call does not switch off.
    root.SetActive(false);
    scene.ui->Owner().Add<NewcomerGuide>([&](NewcomerGuide& watcher) { watcher.firstGuide = guide; });
}

}  // namespace content
