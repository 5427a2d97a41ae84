#pragma once

#include <string>

#include "framework/Singletons.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

enum class GuideType { Element };

// One page of a guide. Every field but its type is optional.
class UIGuide : public engine::Component {
public:
    GuideType guideType = GuideType::Element;
    engine::Ref<engine::Object> guidePanel;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Label> guideText;

    void Show();
    void Hide();
    void NextStep();
    void CloseGuide();
    void SetGuideText(const std::string& text);

private:
    void Wake() override;
};

// Turns the pages of the guides, one guide at a time. A guide is all the pages of one type, in the order listed.
class UIGuideManager : public MonoSingleton<UIGuideManager> {
public:
    using Pages = engine::List<engine::Ref<UIGuide>>;

    Pages uIGuides;

    // Does nothing while a guide is open.
    void Show(GuideType type);
    // After the last page comes the first.
    void ShowNextGuide(GuideType type);
    void OnGuideClosed();
    void SetGuideText(GuideType type, int index, const std::string& text);

private:
    void Start() override;
    Pages PagesOf(GuideType type) const;

    // The type of the guide that was opened last.
    GuideType currentGuideType = GuideType::Element;
    int currentGuideIndex = 0;
    bool isGuideActive = false;
};
