/*
 * Builds the objects that hold other widgets: canvases, screens, popups, lines, grids and
 * scrolling lists. Rows and columns share AddLine, and each scrolling list is a masked view with
 * one of these layouts as its content. A layout that fits its content is pivoted on its anchor, so
 * that it grows from that edge as items are added. Hold then ties the layout's rectangle to the
 * view that scrolls it.
 */
#include "content/kit/Containers.h"

#include "content/kit/Buttons.h"
#include "engine/ui/RectMask.h"

using namespace engine;

namespace content {
namespace {

constexpr Padding kPopupBody{48, 110, 48, 48};
constexpr float kRibbonHeight = 150;
constexpr float kWidestRibbon = 680;
// Keeps the items' outlines and badges clear of the mask.
constexpr Padding kScrollPadding = Padding::All(16);

// One body serves rows and columns, so an option added here reaches both.
template <class Layout>
Layout& AddLine(Parent parent, std::string name, const Place& place, const LineOptions& options) {
    const UiRect& rect = AddRect(parent, std::move(name), options.fitContent ? place.PivotedOnAnchor() : place);
    Layout& line = rect.Owner().Add<Layout>();
    line.spacing = options.spacing;
    line.align = options.align;
    line.verticalAlign = options.verticalAlign;
    line.padding = options.padding;
    // One option drives both flags. A caller who wants only one of them sets it on the returned
    // layout, as AddScrollColumn does.
    line.shareLength = line.stretchAcross = options.fill;
    line.fitContent = options.fitContent;
    return line;
}

// The mask is on the same object as the view, so items are clipped to the view's own rectangle.
ScrollView& AddScrollView(Parent parent, std::string name, const Place& place) {
    Object& object = AddRect(parent, std::move(name), place).Owner();
    object.Add<RectMask>();
    return object.Add<ScrollView>();
}

// Call it once the content exists as a child of the view, because the view needs that rectangle to
// know what to move.
ScrollList Hold(ScrollView& view, LayoutGroup& content) {
    view.content = content.GetRect();
    return {view, content};
}

}  // namespace

Canvas& CreateCanvas(std::string name, int sortingOrder) {
    Canvas& canvas = Object::Create(std::move(name)).Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.FitToScreen();
    return canvas;
}

CanvasGroup& AddScreen(Parent parent, std::string name, bool shown) {
    CanvasGroup& group = AddRect(parent, std::move(name)).Owner().Add<CanvasGroup>();
    group.alpha = shown ? 1 : 0;
    // Showing the screen later takes all three values: raising alpha alone would leave it visible
    // but deaf to touches.
    group.interactable = group.blocksTouches = shown;
    return group;
}

Popup AddPopup(Parent parent, std::string name, const PopupOptions& options) {
    CanvasGroup& group = AddScreen(parent, std::move(name), true);
    Image& dimmer = AddDimmer(group);
    Image& panel = AddPanel(group, "Panel", Place::Center(options.size), options.color);
    // The title and close references stay null unless the options ask for them, so callers must
    // check them before use.
    Popup popup{group, dimmer, panel, AddRect(panel, "Body", Place::Inset(kPopupBody))};
    if (!options.title.empty()) {
        // Leaves one and a half of the smallest button's width free beside the ribbon, since the
        // close button sits at the panel's corner, and stops at 680 on wide popups.
        const Vec2 size{std::min(options.size.x - 1.5f * kSmallestButton, kWidestRibbon), kRibbonHeight};
        popup.title = AddRibbon(panel, "Ribbon", Place::Top(size, {0, -60}), options.title, options.ribbonColor).title;
    }
    if (!options.closeName.empty()) {
        popup.close = AddCloseButton(panel, options.closeName, Place::TopRight(Vec2(kSmallestButton), Vec2(-36)));
    }
    return popup;
}

HorizontalLayout& AddRow(Parent parent, std::string name, const Place& place, const LineOptions& options) {
    return AddLine<HorizontalLayout>(parent, std::move(name), place, options);
}

VerticalLayout& AddColumn(Parent parent, std::string name, const Place& place, const LineOptions& options) {
    return AddLine<VerticalLayout>(parent, std::move(name), place, options);
}

GridLayout& AddGrid(Parent parent, std::string name, const Place& place, const GridOptions& options) {
    const UiRect& rect = AddRect(parent, std::move(name), options.fitContent ? place.PivotedOnAnchor() : place);
    GridLayout& grid = rect.Owner().Add<GridLayout>();
    grid.cellSize = options.cellSize;
    grid.spacing = options.spacing;
    grid.columns = options.columns;
    grid.padding = options.padding;
    grid.fitContent = options.fitContent;
    grid.verticalAlign = Align::Start;
    return grid;
}

ScrollList AddScrollColumn(Parent parent, std::string name, const Place& place, float spacing) {
    ScrollView& view = AddScrollView(parent, std::move(name), place);
    // The band starts with no height and takes it from its items through fitContent.
    VerticalLayout& column = AddColumn(view, "Content", Place::TopBand(0),
                                       {.spacing = spacing, .padding = kScrollPadding, .fitContent = true});
    // Set apart from the fill option, which would also share out the length, and here the length
    // has to come from the items.
    column.stretchAcross = true;
    return Hold(view, column);
}

ScrollList AddScrollRow(Parent parent, std::string name, const Place& place, float spacing) {
    ScrollView& view = AddScrollView(parent, std::move(name), place);
    view.horizontal = true;
    // Spans the view's height and starts with no width, so the row grows sideways from the left
    // edge.
    const Place leftEdge{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .sizeDelta = Vec2(0)};
    return Hold(view,
                AddRow(view, "Content", leftEdge, {.spacing = spacing, .padding = kScrollPadding, .fitContent = true}));
}

ScrollList AddScrollGrid(Parent parent, std::string name, const Place& place, GridOptions options) {
    ScrollView& view = AddScrollView(parent, std::move(name), place);
    // The options are a copy, so the caller's own are untouched. Fitting is forced whatever was
    // asked, since the scrolled height has to follow the rows.
    options.fitContent = true;
    // Adds to the caller's padding instead of replacing it: a top of 10 becomes 26. The sides keep
    // just what the caller gave.
    options.padding.top += kScrollPadding.top;
    options.padding.bottom += kScrollPadding.bottom;
    return Hold(view, AddGrid(view, "Content", Place::TopBand(0), options));
}

}  // namespace content
