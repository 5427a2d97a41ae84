#pragma once

#include <string>

#include "content/kit/Basics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

// The things that hold other widgets.
namespace content {

// A new top object with a screen canvas.
engine::Canvas& CreateCanvas(std::string name, int sortingOrder = 0);

// A group that fills its parent. One that is not shown is faded out and takes no touches, but stays active.
engine::CanvasGroup& AddScreen(Parent parent, std::string name, bool shown = false);

struct PopupOptions {
    // Without a title there is no ribbon.
    std::string title;
    engine::Vec2 size{880, 1000};
    engine::Color ribbonColor = UiColors::Blue;
    engine::Color color = UiColors::Cream;
    // The close button's object name; leave it empty for none.
    std::string closeName = "Close";
};
// It starts out shown. Fade `group`, scale `panel`, and put the contents in `body`, which is the panel less 48 at
// the sides and the foot and 110 at the top.
struct Popup {
    engine::CanvasGroup& group;
    engine::Image& dimmer;
    engine::Image& panel;
    engine::UiRect& body;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Button> close;
};
Popup AddPopup(Parent parent, std::string name, const PopupOptions& options = {});

struct LineOptions {
    float spacing = 16;
    engine::Align align = engine::Align::Center;
    engine::Align verticalAlign = engine::Align::Center;
    engine::Padding padding;
    // Gives the children equal shares of the length, and the whole thickness.
    bool fill = false;
    // The line takes the length of its children.
    bool fitContent = false;
};
engine::HorizontalLayout& AddRow(Parent parent, std::string name, const Place& place, const LineOptions& options = {});
engine::VerticalLayout& AddColumn(Parent parent, std::string name, const Place& place, const LineOptions& options = {});

struct GridOptions {
    engine::Vec2 cellSize{200};
    engine::Vec2 spacing{16};
    // 0 for as many as fit.
    int columns = 0;
    engine::Padding padding;
    // The grid takes the height of its rows.
    bool fitContent = false;
};
// Fills from the top.
engine::GridLayout& AddGrid(Parent parent, std::string name, const Place& place, const GridOptions& options = {});

// Add the items to `content`, which grows with them.
struct ScrollList {
    engine::ScrollView& view;
    engine::LayoutGroup& content;
};
// Its items are stretched to its width. Grids and rows that fit their content may be among them.
ScrollList AddScrollColumn(Parent parent, std::string name, const Place& place, float spacing = 16);
ScrollList AddScrollRow(Parent parent, std::string name, const Place& place, float spacing = 16);
ScrollList AddScrollGrid(Parent parent, std::string name, const Place& place, GridOptions options = {});

}  // namespace content
