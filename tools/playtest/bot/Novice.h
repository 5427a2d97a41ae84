#pragma once

#include <random>

namespace playtest {

class Driver;

// A newcomer's build phase, once the hand has stopped pointing: a few cheap pieces laid beside the line, and whatever
// the nearest plot offers that the wood will pay for. It never rerolls, fells trees, leaves the light or touches the
// belt. The generator is its own, so that its whims do not disturb the game's luck.
class Novice {
public:
    explicit Novice(Driver& gameDriver, unsigned seed) : driver(gameDriver), whim(seed) {}

    // The board and the shop must be in view.
    void BuyPieces();
    void BuildNearest();

private:
    Driver& driver;
    std::minstd_rand whim;
};

}  // namespace playtest
