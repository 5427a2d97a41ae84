/*
 * Shows guides made of several pages, one page at a time, while the manager keeps which guide is
 * open and at what page. The next button asks the manager to swap the page for the following one
 * of its type. The close button hides the page first and then tells the manager, which only resets
 * its state.
 */
#include "run/timed/UIGuide.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using namespace engine;

void UIGuide::Wake() {
    if (nextButton) nextButton->onClick.Add(this, &UIGuide::NextStep);
    if (closeButton) closeButton->onClick.Add(this, &UIGuide::CloseGuide);
}

void UIGuide::Show() {
    if (guidePanel) guidePanel->SetActive(true);
}

void UIGuide::Hide() {
    if (guidePanel) guidePanel->SetActive(false);
}

void UIGuide::NextStep() {
    UIGuideManager::Instance()->ShowNextGuide(guideType);
}

void UIGuide::CloseGuide() {
    Hide();
    UIGuideManager::Instance()->OnGuideClosed();
}

void UIGuide::SetGuideText(const std::string& text) {
    if (guideText) guideText->SetText(text);
}

void UIGuideManager::Start() {
    for (const Ref<UIGuide>& page : uIGuides) page->Hide();
}

// Keeps the order of uIGuides. Page indices count within this filtered list, not within the whole.
UIGuideManager::Pages UIGuideManager::PagesOf(GuideType type) const {
    return uIGuides.Where([type](const Ref<UIGuide>& page) { return page->guideType == type; });
}

// A request made while a guide is open is dropped, not queued.
void UIGuideManager::Show(GuideType type) {
    const Pages pages = PagesOf(type);
    // A guide without pages has no button to close it by, so it must not count as open.
    if (isGuideActive || pages.empty()) return;
    currentGuideType = type;
    currentGuideIndex = 0;
    isGuideActive = true;
    pages.front()->Show();
}

void UIGuideManager::ShowNextGuide(GuideType type) {
    const Pages pages = PagesOf(type);
    if (pages.empty()) return;
    pages[currentGuideIndex]->Hide();
    // Wraps round, so with three pages the next button on index 2 leads back to index 0.
    currentGuideIndex = (currentGuideIndex + 1) % pages.Count();
    pages[currentGuideIndex]->Show();
}

void UIGuideManager::OnGuideClosed() {
    isGuideActive = false;
    currentGuideIndex = 0;
}

void UIGuideManager::SetGuideText(GuideType type, int index, const std::string& text) {
    const Pages pages = PagesOf(type);
    if (pages.HasIndex(index)) pages[index]->SetGuideText(text);
}
