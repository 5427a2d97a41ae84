#pragma once

#include "engine/core/Math.h"
#include "run/tutorial/TutorialStepID.h"

namespace TemplateSystems {

// A tutorial step that lets one piece move, to one tile. The tile is given by its offset from the board's centre.
struct GuidedMove {
    TutorialStepID step;
    engine::Vec2 tile;
};

inline const GuidedMove kGuidedMoves[] = {
    {TutorialStepID::Tutorial_Begin, {-1.5f, -0.5f}}, {TutorialStepID::Pick_Pipe_1, {-0.5f, -0.5f}},
    {TutorialStepID::Pick_Pipe_2, {0.5f, -0.5f}},     {TutorialStepID::Pick_Pipe_3, {0.5f, 0.5f}},
    {TutorialStepID::Merge_Pipe_1, {0.5f, 0.5f}},     {TutorialStepID::Merge_Pipe_2, {-0.5f, -0.5f}},
    {TutorialStepID::Merge_Troop, {-1.5f, -0.5f}},
};

}  // namespace TemplateSystems
