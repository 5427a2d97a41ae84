#pragma once

#include <vector>

namespace engine {

// Decides whether a software rasteriser has the time for multisampling, which about doubles its work. It goes by how
// long frames really take, so it follows the machine, the window's size, the crowd and whatever else is running.
class SmoothingBudget {
public:
    // It decides once in this many frames, by their median, so that a lone hitch changes nothing.
    static constexpr int kFramesToAVerdict = 15;
    // Having given smoothing up, it lets this many verdicts pass, so that the edges do not flicker.
    static constexpr int kVerdictsBeforeRetry = 20;

    bool AllowsSmoothing() const { return smoothing; }
    // How long the last frame took to draw.
    void Record(float seconds);

private:
    void Decide(float typicalSeconds);

    std::vector<float> recent;
    bool smoothing = true;
    int verdictsToWait = 0;
};

}  // namespace engine
