#pragma once
// Easing curves.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

/// The eased value of t in [0, 1]. `overshoot` is the back ease's overshoot, the elastic ease's amplitude and
/// the flash eases' number of blinks (0: a plain linear flash); `period` is the elastic period and the flash
/// eases' decay (-1 to 1).
float Evaluate(Ease ease, float t, float overshoot = 1.70158f, float period = 0);

}  // namespace engine
