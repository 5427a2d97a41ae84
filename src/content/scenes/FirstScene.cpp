/*
 * Builds a small scene wholly from code: a meadow with a camera and a sun, a turning ring of
 * figures, and a canvas with a button that counts cheers. The three builders share no objects. The
 * count lives in Store, and the label's text is made from it both at the start and after a press,
 * so the two agree.
 */
#include "content/scenes/FirstScene.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace content {
namespace {

using namespace engine;

constexpr const char* kCheersKey = "Cheers";
constexpr int kFigureCount = 8;

// Turns its object, and so marches the figures on it in a ring.
class Parade : public Component {
    // Scaled by the frame's time, this gives 30 degrees a second, or a full turn in 12 seconds,
    // whatever the frame rate.
    void Update() override { Owner().Rotate({0, 30 * Time::Delta(), 0}); }
};

void BuildMeadow() {
    Object& camera = Object::Create("Camera");
    camera.Add<Camera>();
    camera.SetPosition({0, 11, -9});
    camera.LookAt(kZero);

    Object& sun = Object::Create("Sun");
    sun.Add<Light>();
    sun.SetEulerAngles({50, 35, 0});

    // The ground, the tree's trunk and its crown go into one mesh, so the tree needs no object of
    // its own.
    MeshRenderer::AddTo(Object::Create("Ground"),
                        MeshBuilder()
                            .Plane({80, 80}, {.color = Color::Hex(0x7cb85a)})
                            .Cylinder(0.2f, 1, {.at = {0, 0.5f, 0}, .color = Color::Hex(0x7a5230)})
                            .Cone(1.1f, 2.4f, {.at = {0, 2, 0}, .color = Color::Hex(0x2f7d4f)})
                            .Build());
}

void BuildParade() {
    const Shared<Mesh> soldier =
        MeshBuilder()
            .TaperedCylinder(0.4f, 0.25f, 0.8f, {.at = {0, 0.4f, 0}, .color = Color::Hex(0x3f74d8)})
            .Sphere(0.28f, {.at = {0, 1, 0}, .color = Color::Hex(0xf2c59b)})
            .Dome(0.31f, {.at = {0, 1.08f, 0}, .color = Color::Hex(0xf2c230)})
            .Build();
    Object& parade = Object::Create("Parade");
    parade.Add<Parade>();
    for (int i = 0; i < kFigureCount; ++i) {
        // Turns the forward vector by the figure's share of the circle and stretches it to 3
        // units. With eight figures the step is 45 degrees, so i = 2 stands at 90. Being children
        // of the parade, they are carried round by its turning.
        Object& figure = parade.AddChild("Soldier", Euler(0, 360.0f * i / kFigureCount, 0) * kForward * 3.0f);
        MeshRenderer::AddTo(figure, soldier);
        figure.Add<BlobShadow>();
    }
}

Object& AddRectangle(Object& parent, std::string name, float y, Vec2 size) {
    Object& object = parent.AddChild(std::move(name));
    UiRect::Of(object).SetSize(size);
    UiRect::Of(object).SetAnchoredPosition({0, y});
    return object;
}

Label& AddLabel(Object& parent, std::string text, float y, float size) {
    // The box is half as tall again as the letters: the title's size of 150 gives a height of 225.
    Label& label = AddRectangle(parent, "Label", y, {1000, size * 1.5f}).Add<Label>();
    label.SetStyle({.size = size, .outline = 0.1f, .shadow = 0.06f, .outlineColor = Color::Hex(0x20263f)});
    label.SetText(std::move(text));
    return label;
}

std::string CheersText() {
    return fmt::format("Cheers: {}", Store::GetInt(kCheersKey));
}

void BuildInterface() {
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    AddLabel(canvas, "Duskhold", 700, 150);
    Label& tally = AddLabel(canvas, CheersText(), -520, 70);

    Object& button = AddRectangle(canvas, "Cheer", -700, {480, 170});
    button.Add<Image>().color = Color::Hex(0xf2a230);
    AddLabel(button, "Cheer!", 0, 80);
    button.Add<Button>().onClick.Add(&tally, [&tally] {
        // The new count is stored before the text is rebuilt, because CheersText reads it back
        // from Store. The saturating sum stops at the largest int instead of overflowing.
        Store::SetInt(kCheersKey, SaturatingAdd(Store::GetInt(kCheersKey), 1));
        tally.SetText(CheersText());
    });
}

}  // namespace

void BuildFirstScene() {
    BuildMeadow();
    BuildParade();
    BuildInterface();
}

}  // namespace content
