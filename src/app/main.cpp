#include "content/Game.h"
#include "engine/platform/Application.h"

int main() {
    engine::Application application;
    content::LaunchGame();
    application.Step(0);
}
