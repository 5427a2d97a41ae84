/*
 * Sets kit widgets on small canvases in the world, each a new child scaled from canvas units to
 * metres.
 */
#include "content/kit/WorldWidgets.h"

using namespace engine;

namespace content {

WorldCanvas& AddWorldCanvas(Parent parent, std::string name, Vec3 position, Vec2 size) {
    Object& object = parent->AddChild(std::move(name), position);
    object.SetLocalScale(kMetresPerUnit);
    UiRect::Of(object).SetSize(size);
    return object.Add<WorldCanvas>();
}

Label& AddWorldLabel(Parent parent, std::string name, Vec3 position, const LabelOptions& options) {
    // Room for the text grows with its size: at 50 the canvas is 600 by 150 units, or 6 by 1.5
    // metres under an unscaled parent.
    const Vec2 kRoomInEms{12, 3};
    return AddLabel(AddWorldCanvas(parent, std::move(name), position, kRoomInEms * options.size), "Label",
                    Place::Fill(), options);
}

WorldBar AddWorldBar(Parent parent, std::string name, Vec3 position, Vec2 size, const BarOptions& options) {
    WorldCanvas& canvas = AddWorldCanvas(parent, std::move(name), position, size);
    return {canvas, canvas.Owner().Add<CanvasGroup>(), AddBar(canvas, "Bar", Place::Center(size), options)};
}

}  // namespace content
