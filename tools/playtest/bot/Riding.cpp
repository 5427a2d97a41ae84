/*
 * Steers the rider in short joystick pushes, each worked out afresh from where he stands, so an
 * overshoot is put right by the next push. RideTo repeats the push until he arrives, while
 * Skirmish picks a post, draws it back on to lit ground and makes one push towards it. Nothing is
 * remembered between calls.
 */
#include "playtest/bot/Riding.h"

#include <fmt/format.h>

#include <algorithm>

#include "playtest/Driver.h"
#include "playtest/bot/Sight.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float kNearEnough = 0.4f;
// A little above a plain rider's, so that one with skills does not overshoot by much.
constexpr float kAssumedSpeed = 5;
constexpr float kLongestPush = 0.8f;
constexpr int kMostPushes = 40;

// He only turns to shoot while he stands, so he rides no nearer than he must.
constexpr float kBowshot = 6;
constexpr float kShootingDistance = 4;
constexpr float kShootingSeconds = 0.5f;
constexpr float kSafetyMargin = 0.7f;
const Vec3 kLookout{0, 0, 5.5f};

// Steps towards the origin until even a point one margin further out is lit. With light reaching 5
// units, a place 6 out is tested at 6.7, 6.0, 5.3 and 4.6, and comes back as 3.9. The length check
// ends the walk near the origin, lit or not.
Vec3 PulledIntoSafety(Vec3 place) {
    const Vec3 outwards = Normalized(place) * kSafetyMargin;
    while (!sight::IsSafe(place + outwards) && Length(place) > kSafetyMargin) place -= outwards;
    return place;
}

}  // namespace

bool RideTowards(Driver& driver, Vec3 place) {
    const Vec3 way = Flat(place - sight::RiderPosition());
    if (Length(way) <= kNearEnough) return true;
    driver.Stick(Vec2(way.x, way.z) / Length(way), std::min(Length(way) / kAssumedSpeed, kLongestPush));
    return false;
}

void RideTo(Driver& driver, Vec3 place) {
    for (int push = 0; push < kMostPushes; ++push) {
        if (RideTowards(driver, place)) return;
    }
    throw Failure(fmt::format("the rider does not get to {:.1f},{:.1f}", place.x, place.z));
}

void Skirmish(Driver& driver) {
    const Vec3 rider = sight::RiderPosition();
    Vec3 post = kLookout;
    if (const std::vector<Vec3> zombies = sight::ZombiesInView(); !zombies.empty()) {
        const Vec3 threat = Flat(Nearest(zombies, kZero));
        // Within bowshot the post is his own spot, so he stands still unless the light has to draw
        // him in.
        post = Distance(rider, threat) <= kBowshot ? rider : threat + Normalized(rider - threat) * kShootingDistance;
    }
    if (RideTowards(driver, PulledIntoSafety(post))) driver.Wait(kShootingSeconds);
}

Vec3 Nearest(const std::vector<Vec3>& places, Vec3 from) {
    return std::ranges::min(places, {}, [from](Vec3 place) { return Distance(place, from); });
}

}  // namespace playtest
