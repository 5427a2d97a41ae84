#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <vector>

namespace playtest {

// The clocks count milliseconds from a moment of their own.
inline double WallClock() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Stands still while other programs have the processor.
inline double ThreadClock() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The work of all of the process's threads, the software rasteriser's included, however busy the machine is.
inline double ProcessClock() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The lengths of a run of frames, in milliseconds. Every figure of an empty run is 0.
class FrameTimes {
public:
    void Add(double milliseconds) { times.push_back(milliseconds); }
    int Count() const { return static_cast<int>(times.size()); }
    double Mean() const { return times.empty() ? 0 : std::reduce(times.begin(), times.end()) / Count(); }
    double Worst() const { return Percentile(100); }

    double Percentile(int percent) const {
        if (times.empty()) return 0;
        std::vector<double> sorted = times;
        std::ranges::sort(sorted);
        return sorted[std::min(Count() * percent / 100, Count() - 1)];
    }

private:
    std::vector<double> times;
};

}  // namespace playtest
