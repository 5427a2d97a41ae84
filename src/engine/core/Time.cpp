/*
 * Keeps a scaled, an unscaled and a fixed-step clock. BeginFrame advances the first two, then
 * NextFixedStep is called until it returns false, letting the fixed clock catch up in whole steps.
 * During those steps Delta and Now answer with fixed time.
 */
#include "engine/core/Time.h"

#include "engine/core/Math.h"
#include "engine/core/Static.h"

namespace engine {
namespace {

struct Clock {
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inFixedStep = false;
};

Static<Clock> gameClock;

}  // namespace

float Time::Delta() {
    return gameClock->inFixedStep ? kFixedDelta : gameClock->delta;
}

float Time::UnscaledDelta() {
    return gameClock->unscaledDelta;
}

float Time::Now() {
    return static_cast<float>(gameClock->inFixedStep ? gameClock->fixedNow : gameClock->now);
}

double Time::PreciseNow() {
    return gameClock->now;
}

double Time::PreciseUnscaledNow() {
    return gameClock->unscaledNow;
}

int Time::Frame() {
    return gameClock->frame;
}

float Time::FixedStepFraction() {
    // How far now has run into the next step: half a step past fixedNow gives 0.5.
    return Clamp01(static_cast<float>(gameClock->now - gameClock->fixedNow) / kFixedDelta);
}

float Time::Scale() {
    return gameClock->scale;
}

void Time::SetScale(float scale) {
    // Never negative, so now cannot run backwards; at 0 it stands still while unscaled time goes
    // on.
    gameClock->scale = std::max(scale, 0.0f);
}

void Time::BeginFrame(float seconds) {
    Clock& clock = *gameClock;
    clock.unscaledDelta = Clamp(seconds, 0, kLongestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

bool Time::NextFixedStep() {
    Clock& clock = *gameClock;
    // The false that ends the loop also returns Delta and Now to frame time.
    clock.inFixedStep = clock.fixedNow + kFixedDelta <= clock.now;
    if (clock.inFixedStep) clock.fixedNow += kFixedDelta;
    return clock.inFixedStep;
}

}  // namespace engine
