#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace playtest {

class Driver;

// One leg of the picture tour: a game on a save of its own, and the pictures taken of it.
class Tour {
public:
    Tour(Driver& gameDriver, std::filesystem::path pictureFolder, std::string legName);

    // Before the launch: the save of a well-off player who has got to that chapter, counted from 0.
    void PrepareVeteran(int chapter);
    // Launches the game and waits for the title to give way.
    void Launch();
    // Waits for the button, taps it and lets the screen settle. Throws a Failure when it does not come.
    void Press(std::string_view button);
    // Writes LEG_NAME.png, in place of an earlier picture of that name.
    void Snap(std::string_view name);
    void Visit(std::string_view button, std::string_view picture);
    // For what fades again before the screen has settled.
    void Glimpse(std::string_view button, std::string_view picture);

    bool Has(std::string_view name) const { return pictures.contains(FileOf(name)); }
    const std::set<std::filesystem::path>& Pictures() const { return pictures; }

    Driver& driver;
    // When set, it is told the name of every picture just after it is taken.
    std::function<void(std::string_view)> afterSnap;

private:
    std::filesystem::path FileOf(std::string_view name) const;

    std::filesystem::path folder;
    std::string leg;
    std::set<std::filesystem::path> pictures;
};

// The legs. Each is handed a fresh save, and a game that has not been launched.
void TourFirstLaunch(Tour& tour);
void TourBuilding(Tour& tour);
void TourMeadow(Tour& tour);
void TourDesert(Tour& tour);
void TourSnow(Tour& tour);
void TourDefeat(Tour& tour);
void TourMenu(Tour& tour);

}  // namespace playtest
