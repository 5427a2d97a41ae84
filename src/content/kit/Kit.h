#pragma once

// Everything a screen is built from. Each builder adds one named child to a parent and returns its working parts:
//
//     const Popup popup = AddPopup(screen, "PausePopup", {.title = "Paused", .size = {800, 700}});
//     AddLabel(popup.body, "Hint", Place::TopBand(80), {.text = "Take a breath", .color = UiColors::Ink});
//     AddButton(popup.body, "Resume", Place::Bottom({440, 140}), {.text = "Resume"}).button.onClick.Add(...);
//
// Lengths are canvas units, of which the screen has at least 1080 by 1920.

#include "content/kit/Basics.h"
#include "content/kit/Buttons.h"
#include "content/kit/Containers.h"
#include "content/kit/Place.h"
#include "content/kit/Readouts.h"
#include "content/kit/Theme.h"
#include "content/kit/WorldWidgets.h"
