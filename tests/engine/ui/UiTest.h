/*
 * Shared ground for the interface tests: helpers that place widgets on a ready canvas, and helpers
 * that feed touches. Widgets are measured in canvas units, touches in pixels.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

// A canvas on the default screen of 540 by 960, where a canvas unit is half a pixel.
class UiTest : public EngineTest {
protected:
    static inline const engine::Vec2 kMiddle{270, 480};

    static engine::UiRect& AddRect(engine::Object& parent, engine::Vec2 position, engine::Vec2 size) {
        engine::UiRect& rect = engine::UiRect::Of(parent.AddChild("Rect"));
        rect.SetSize(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    // Gives the component an object of its own, so parent must be an Object, as from Owner().
    template <class T>
    static T& Add(engine::Object& parent, engine::Vec2 position = {}, engine::Vec2 size = {200, 200}) {
        return AddRect(parent, position, size).Owner().Add<T>();
    }

    // The frame run here delivers the event; two feeds without a Step between would share one.
    void Down(engine::Vec2 point, int finger = 0) {
        engine::Input::FeedDown(finger, point);
        Step();
    }
    void Move(engine::Vec2 point, int finger = 0) {
        engine::Input::FeedMove(finger, point);
        Step();
    }
    void Up(engine::Vec2 point, int finger = 0) {
        engine::Input::FeedUp(finger, point);
        Step();
    }
    void Tap(engine::Vec2 point) {
        Down(point);
        Up(point);
    }

    // Allows for rounding below 0.01, and prints the actual value on failure.
    static testing::AssertionResult Near(engine::Vec2 actual, engine::Vec2 wanted) {
        if (engine::Distance(actual, wanted) < 0.01f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
    }

    // Created after the EngineTest constructor has run and before a derived fixture's.
    engine::Object& canvas = engine::Object::Create("Canvas").Add<engine::Canvas>().Owner();
};
