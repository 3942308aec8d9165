#pragma once
// Tweens: values animated over time, bound to the life of a target and an owner.
//
//     Tw::Scale(panel, 1, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { ... });
//     Sequence& s = Tw::NewSequence(*this);
//     s.Append(Tw::Scale(icon, 1.2f, 0.2f)).AppendInterval(0.5f).Append(Tw::Fade(image, 0, 0.3f));
//
// A tween reads its start value when it begins, after any delay, and ends exactly on its target. Tweens
// complete in the order of their making; of two on one property the later wins. They run on while a node
// is inactive. The default ease is OutQuad. A tween whose target is destroyed is killed without completing,
// unless it was given another owner that still lives: then it still completes.

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AudioSource;
class CanvasGroup;
class Graphic;
class Image;
class Node;

enum class LoopType { Restart, Yoyo };

class Tween : public Object {
public:
    using Callback = std::function<void()>;

    Tween& SetEase(Ease ease, float overshoot = 1.70158f, float period = 0);
    Tween& SetDelay(float seconds);
    /// Number of plays; -1 repeats for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Counts real time, whatever the time scale.
    Tween& SetUnscaled(bool unscaled = true);
    /// The object whose life bounds this tween (by default its target).
    Tween& SetOwner(const Object& owner);
    Tween& OnStart(Callback fn);
    Tween& OnUpdate(Callback fn);
    Tween& OnComplete(Callback fn);
    /// Runs when the tween ends for any reason, completed or killed.
    Tween& OnKill(Callback fn);

    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    bool IsPlaying() const { return !paused_ && !finished_; }
    bool IsActive() const { return !finished_; }
    /// Stops it where it is; with complete, jumps to the end and runs the completion first.
    void Kill(bool complete = false);
    /// Jumps to the end and completes (a looping-for-ever tween goes to the end of its current loop).
    void Complete();

    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    /// Delay plus all loops; infinite loops count as one.
    float TotalDuration() const;
    const Object* Target() const { return target_; }

    // --- engine side
    /// Advances by dt seconds (game or real, as the tween asks). Answers false once it has finished.
    bool Advance(float dt, float unscaledDt);
    /// Moves to `time` seconds from its start (delay included), applying values and running callbacks;
    /// finishes it when that is at or past its end.
    void Goto(float time, bool fireCallbacks = true);
    /// Applies the state at `time` without finishing; answers whether that is at or past the end.
    bool Seek(float time);
    bool Finished() const { return finished_; }
    /// Whether it moves its target (a node's position), and has passed its delay.
    bool Moves() const { return moves_; }
    bool Begun() const { return begun_; }
    Tween& MarkMoving() {
        moves_ = true;
        return *this;
    }
    bool InSequence() const { return inSequence_; }
    void MarkInSequence() { inSequence_ = true; }
    bool OwnerAlive() const;
    bool TargetAlive() const;

protected:
    Tween(const Object* target, float duration);
    /// Reads the start value. Called once, when the tween first passes its delay.
    virtual void Begin() {}
    /// Applies the eased progress (0 at the start value, 1 at the end).
    virtual void Apply(float) {}
    /// Applies a raw position in seconds within one loop; sequences override it to drive their children.
    virtual void ApplyTime(float localTime, bool forward);

    friend class Sequence;
    friend class TweenManager;
    void Finish(bool completed);

    const Object* target_ = nullptr;
    std::shared_ptr<detail::Life> targetLife_;
    const Object* owner_ = nullptr;
    std::shared_ptr<detail::Life> ownerLife_;
    float duration_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    float overshoot_ = 1.70158f;
    float period_ = 0;
    bool unscaled_ = false;
    bool paused_ = false;
    bool begun_ = false;
    bool finished_ = false;
    bool inSequence_ = false;
    bool moves_ = false;
    Callback onStart_, onUpdate_, onComplete_, onKill_;
};

/// A tween that animates through a getter and a setter, between values of type T.
template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(const Object* target, std::function<T()> get, std::function<void(const T&)> set, T to, float duration)
        : Tween(target, duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}
    /// Starts from this value instead of reading it.
    ValueTween& From(T from) {
        from_ = from;
        fixedFrom_ = true;
        return *this;
    }

protected:
    void Begin() override {
        if (!fixedFrom_) from_ = get_();
    }
    void Apply(float t) override;

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T from_{};
    T to_;
    bool fixedFrom_ = false;
};

/// Tweens played one after another or side by side, as one.
class Sequence final : public Tween {
public:
    explicit Sequence(const Object* owner) : Tween(owner, 0) {}
    Sequence& Append(Tween& tween);
    /// Plays alongside the last appended or inserted tween.
    Sequence& Join(Tween& tween);
    Sequence& Insert(float at, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback fn);
    Sequence& InsertCallback(float at, Callback fn);

protected:
    void ApplyTime(float localTime, bool forward) override;

private:
    struct Item {
        float at;
        std::unique_ptr<Tween> tween;  // null for a callback
        Callback callback;
        bool fired = false;
    };
    std::unique_ptr<Tween> Take(Tween& tween);
    std::vector<Item> items_;
    float lastAt_ = 0;
    float lastTime_ = -1;
};

/// All running tweens of an App.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    Tween& Add(std::unique_ptr<Tween> tween);
    /// Advances every tween, in the order of their making.
    void Update(float dt, float unscaledDt);
    /// Kills every tween whose target is `target`; with complete, they jump to their end first.
    int Kill(const Object& target, bool complete = false);
    int Count() const;
    /// Whether a tween that has begun is moving `target` now (a flight, a slide), not waiting or paused.
    bool Moving(const Object& target) const;
    /// Removes `tween` from the running list and hands it over (to a sequence).
    std::unique_ptr<Tween> Take(Tween& tween);

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
    bool updating_ = false;
    std::vector<std::unique_ptr<Tween>> added_;
};

enum class PathType { Linear, CatmullRom };

/// The ready-made tweens.
namespace Tw {
Tween& Move(Node& node, vec3 to, float duration);
Tween& MoveX(Node& node, float x, float duration);
Tween& MoveY(Node& node, float y, float duration);
Tween& LocalMove(Node& node, vec3 to, float duration);
Tween& LocalMoveX(Node& node, float x, float duration);
Tween& LocalMoveY(Node& node, float y, float duration);
Tween& AnchorPos(Node& node, vec2 to, float duration);
Tween& AnchorPosX(Node& node, float x, float duration);
Tween& AnchorPosY(Node& node, float y, float duration);
Tween& Scale(Node& node, vec3 to, float duration);
Tween& Scale(Node& node, float to, float duration);
Tween& ScaleX(Node& node, float x, float duration);
Tween& ScaleY(Node& node, float y, float duration);
/// Local rotation about z, in degrees.
Tween& Rotate(Node& node, float degrees, float duration);
Tween& Size(Node& node, vec2 to, float duration);
Tween& Color(Graphic& graphic, engine::Color to, float duration);
Tween& Fade(Graphic& graphic, float alpha, float duration);
Tween& Fade(CanvasGroup& group, float alpha, float duration);
Tween& Fill(Image& image, float amount, float duration);
Tween& Volume(AudioSource& source, float volume, float duration);
/// A number from `from` to `to`, handed to `set` on each step; bound to `owner`.
Tween& Float(const Object& owner, float from, float to, float duration, std::function<void(float)> set);
/// Through the points in world space (or local, when asked), starting from where the node is.
Tween& Path(Node& node, std::vector<vec3> points, float duration, PathType type = PathType::Linear, bool local = false);
/// Shakes the local position around where it is, and ends there.
Tween& ShakePosition(Node& node, float duration, vec3 strength, int vibrato = 10, float randomness = 90);
Tween& ShakeScale(Node& node, float duration, vec3 strength, int vibrato = 10, float randomness = 90);
Tween& ShakeRotation(Node& node, float duration, float degrees, int vibrato = 10, float randomness = 90);
/// A new sequence bound to `owner`.
Sequence& NewSequence(const Object& owner);
/// Kills every tween on the target (or completes them first).
int Kill(const Object& target, bool complete = false);
}  // namespace Tw

}  // namespace engine
