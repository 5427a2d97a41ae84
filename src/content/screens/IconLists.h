#pragma once

#include <string>

#include "content/kit/Place.h"

namespace Brenlo::UI {
class UIItemList;
}

class ListViewManager;

// The lists of tiles that several screens show.
namespace content {

// A centred row of rewards, each a square tile of that size.
Brenlo::UI::UIItemList& AddRewardList(Parent parent, std::string name, const Place& place, float tileSize = 180);
// A grid of skills with their stars, which fills from the top.
ListViewManager& AddSkillList(Parent parent, std::string name, const Place& place, float tileSize, int columns);

}  // namespace content
