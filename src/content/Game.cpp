#include "content/Game.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "framework/Global.h"

namespace content {

void LaunchGame() {
    engine::Scenes::Register("First", [] { engine::Object::Create("Global").Add<Global>(); });
    engine::Scenes::Load("First");
}

}  // namespace content
