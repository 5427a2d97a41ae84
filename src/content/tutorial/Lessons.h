#pragma once

namespace content {

struct SceneParts;
class StepBuilder;

// The whole tutorial. It points at things all over the scene, so it is built last.
void BuildTutorial(SceneParts& scene);

// The first chapter: laying a troop line, and merging its pieces.
void AddPipeLessons(SceneParts& scene, StepBuilder& steps);
// The second chapter: the castle and a house, then a tower.
void AddBuildingLessons(SceneParts& scene, StepBuilder& steps);
// Cards, equipment and talents.
void AddMenuLessons(SceneParts& scene, StepBuilder& steps);
// What is said once, when it first happens: why a line is red.
void AddLevelHints(StepBuilder& steps);

}  // namespace content
