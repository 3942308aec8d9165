/*
 * Maps a progress value to an eased one, with no state kept between calls. Evaluate clamps its
 * input first, then chooses a formula by enum value; the bounce, elastic and flash families go
 * through helpers that count on that clamp. Back and elastic curves can leave the 0 to 1 range on
 * the way, so a caller must accept values outside it.
 */
#include "engine/animation/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness whose pieces meet at 1. 7.5625 is 2.75 squared, so the first
// one reaches 1 exactly at t = 1 / 2.75.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        // Centres t on the lowest point of this arc. At t = 2 / 2.75 the offset is 0.5 / 2.75,
        // which gives 0.25 + 0.75 = 1, so the curve has no jump there.
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, float period, bool in) {
    // The decaying wave only comes near its resting end (a factor of 2^-10 is left), so both ends
    // are returned exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    if (period <= 0) period = 0.3f;
    float s;
    // Below 1 the swing could not span the whole range and asin(1 / amplitude) would be NaN. A
    // quarter period is what the other branch gives for amplitude 1.
    if (amplitude < 1) {
        amplitude = 1;
        s = period / 4;
    } else {
        // Shifts the wave so that the sine is -1 / amplitude where the power of two is 1: the out
        // curve then starts at 0 and the in curve ends at 1.
        s = period / (2 * Pi) * std::asin(1 / amplitude);
    }
    if (in) {
        t -= 1;
        return -(amplitude * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * Pi) / period));
    }
    return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * Pi) / period) + 1;
}

/// Flashes: the value goes back and forth `blinks` times, its swings shrinking (decay > 0) or growing.
float Flash(float t, float blinks, float decay, int kind) {
    if (blinks < 1) return t;  // no blinks asked: linear
    // A fraction is rounded up to whole swings: 2.5 blinks make 3.
    const float steps = std::ceil(blinks);
    const float stepDuration = 1 / steps;
    // At t = 1 the division gives `steps` itself, one past the last swing, hence the cap.
    const float step = std::min(std::floor(t / stepDuration), steps - 1);
    const float dir = static_cast<int>(step) % 2 == 0 ? 1.0f : -1.0f;
    // Position within the swing, 0 to 1. With 4 blinks, t = 0.3 is in swing 1 at local 0.2; that
    // swing runs down from 1, so with linear easing and no decay the value is 0.8.
    const float local = (t - step * stepDuration) / stepDuration;
    float inner = local;
    // The kind shapes each single swing, not the whole flash: quadratic in, out, or both; 0 stays
    // linear.
    switch (kind) {
        case 1:
            inner = local * local;
            break;
        case 2:
            inner = 1 - (1 - local) * (1 - local);
            break;
        case 3:
            inner = local < 0.5f ? 2 * local * local : 1 - 2 * (1 - local) * (1 - local);
            break;
        default:
            break;
    }
    const float start = dir > 0 ? 0.0f : 1.0f;
    float v = start + dir * inner;
    const float progress = (step + 1) / steps;
    const float damp = decay == 0 ? 1 : std::pow(1 - progress, decay > 0 ? decay : 0);
    v = t >= 1 ? (static_cast<int>(steps) % 2 == 0 ? 0.0f : 1.0f) : v * (decay > 0 ? std::max(damp, 0.0f) : 1);
    return v;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The second half mirrors the first, and both give 0.5 at the middle; the other power
            // curves join the same way.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo:
            // 2^-10 is not 0, so the start needs its own case; the out and in-out forms do the
            // same at their ends.
            return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InBack:
            // Dips below 0 first: with overshoot 1.70158, t = 0.5 gives about -0.088.
            return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((overshoot + 1) * u + overshoot) + 1;
        }
        case Ease::InOutBack: {
            const float s = overshoot * 1.525f;
            if (t < 0.5f) return (std::pow(2 * t, 2.0f) * ((s + 1) * 2 * t - s)) / 2;
            return (std::pow(2 * t - 2, 2.0f) * ((s + 1) * (t * 2 - 2) + s) + 2) / 2;
        }
        case Ease::InElastic:
            return Elastic(t, overshoot, period, true);
        case Ease::OutElastic:
            return Elastic(t, overshoot, period, false);
        case Ease::InOutElastic:
            return t < 0.5f ? Elastic(t * 2, overshoot, period, true) / 2
                            : Elastic(t * 2 - 1, overshoot, period, false) / 2 + 0.5f;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash:
            // An overshoot left at its default counts as no blinks, so the flash eases are then
            // linear.
            return Flash(t, overshoot == 1.70158f ? 0 : overshoot, period, 0);
        case Ease::InFlash:
            return Flash(t, overshoot == 1.70158f ? 0 : overshoot, period, 1);
        case Ease::OutFlash:
            return Flash(t, overshoot == 1.70158f ? 0 : overshoot, period, 2);
        case Ease::InOutFlash:
            return Flash(t, overshoot == 1.70158f ? 0 : overshoot, period, 3);
    }
    // Reached only by a value outside the enum's list, which is treated as linear.
    return t;
}

}  // namespace engine
