#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Application;

// Where this user's saves of the game of that name belong. Throws StartupError when there is no such place.
std::filesystem::path UserDataFolder(const std::string& gameName);

// Shows why the game cannot go on in a desktop message box, and waits for the player to close it. Where there is no
// desktop, it does nothing.
void ShowMessageBox(const std::string& title, const std::string& message);

// Plays the application in a window, in real time and with sound and vibration, until the player closes it. The log
// says why it ended.
// Throws StartupError when there is no display or no OpenGL ES 3.
void RunInWindow(Application& application, const std::string& title);

}  // namespace engine
