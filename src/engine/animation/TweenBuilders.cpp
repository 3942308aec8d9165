/*
 * Makes tweens, hands each to the app's TweenManager and returns a reference, so the caller can
 * chain delay, ease and callbacks before it first runs. Plain node properties go through
 * ValueTween with a getter and a setter, while paths and shakes are Tween classes of their own
 * that read the node in Begin. The manager owns the tween and drops it after it finishes, so a
 * kept reference is good only until then. Builders that change a position mark the tween as
 * moving, which TweenManager::Moving looks for.
 */
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine::Tw {

namespace {

// The reference is taken before ownership moves to the manager. It keeps the full ValueTween type,
// so that From can still be called on it.
template <class T>
ValueTween<T>& Make(const Object* target, std::function<T()> get, std::function<void(const T&)> set, T to,
                    float duration) {
    auto tween = std::make_unique<ValueTween<T>>(target, std::move(get), std::move(set), to, duration);
    auto& ref = *tween;
    app().Tweens().Add(std::move(tween));
    return ref;
}

/// A tween of a node property, read and written through a handle so that a dead node is never touched.
template <class T, class Get, class Set>
Tween& OnNode(Node& node, T to, float duration, Get get, Set set) {
    Ref<Node> n(node);
    return Make<T>(
        &node, [n, get] { return get(*n); }, [n, set](const T& v) { set(*n, v); }, to, duration);
}

/// A tween of one axis of a node's vector property: the other axes are left as they are at each step.
template <class Get, class Set>
Tween& OnAxis(Node& node, int axis, float to, float duration, Get get, Set set) {
    // Only one component is tweened, so MoveX and MoveY can run on a node together.
    return OnNode(
        node, to, duration, [get, axis](Node& n) { return get(n)[axis]; },
        [get, set, axis](Node& n, float v) {
            // The whole vector is read again at each step; a copy kept from the start would undo
            // what other tweens did to the other axes.
            auto value = get(n);
            value[axis] = v;
            set(n, value);
        });
}

// Getter and setter pairs for OnNode and OnAxis. Both halves passed to one tween must be of the
// same space, or it would start from a value it does not write.
constexpr auto WorldPosition = [](Node& n) { return n.Position(); };
constexpr auto SetWorldPosition = [](Node& n, vec3 v) { n.SetPosition(v); };
constexpr auto LocalPosition = [](Node& n) { return n.LocalPosition(); };
constexpr auto SetLocalPosition = [](Node& n, vec3 v) { n.SetLocalPosition(v); };
constexpr auto Anchored = [](Node& n) { return n.AnchoredPosition(); };
constexpr auto SetAnchored = [](Node& n, vec2 v) { n.SetAnchoredPosition(v); };
constexpr auto LocalScale = [](Node& n) { return n.LocalScale(); };
constexpr auto SetLocalScale = [](Node& n, vec3 v) { n.SetLocalScale(v); };

/// Follows a polyline at constant speed.
class PathTween final : public Tween {
public:
    PathTween(Node& node, std::vector<vec3> points, float duration, PathType type, bool local)
        : Tween(&node, duration), node_(node), points_(std::move(points)), type_(type), local_(local) {}

protected:
    // Builds the line only now, after any delay, so that it starts from where the node is at that
    // moment.
    void Begin() override {
        std::vector<vec3> knots;
        knots.push_back(local_ ? node_->LocalPosition() : node_->Position());
        knots.insert(knots.end(), points_.begin(), points_.end());
        line_.clear();
        // A curve needs at least three knots, the node's own position included; with fewer the
        // path is straight.
        if (type_ == PathType::CatmullRom && knots.size() > 2) {
            constexpr int Samples = 12;
            for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
                // The first and last knots stand in for the missing neighbours at the ends, so the
                // curve starts and stops on them.
                const vec3 p0 = knots[i == 0 ? 0 : i - 1], p1 = knots[i], p2 = knots[i + 1];
                const vec3 p3 = knots[std::min(i + 2, knots.size() - 1)];
                // Each span gives its start but not its end, which is the next span's start; the
                // last knot is added once after the loop. Three knots give 2 * 12 + 1 = 25 points.
                for (int s = 0; s < Samples; ++s) {
                    const float t = static_cast<float>(s) / Samples;
                    const float t2 = t * t, t3 = t2 * t;
                    // The uniform Catmull-Rom polynomial. At t = 0 it is exactly p1, so the curve
                    // passes through each knot.
                    line_.push_back(0.5f *
                                    ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                     (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
                }
            }
            line_.push_back(knots.back());
        } else {
            line_ = knots;
        }
        // Running distance along the line, one entry per point. It is measured in x and y only, so
        // a change of z takes no extra time. Points (0, 0), (3, 4) and (3, 10) give 0, 5 and 11.
        lengths_.assign(1, 0);
        for (std::size_t i = 1; i < line_.size(); ++i)
            lengths_.push_back(lengths_.back() + glm::length(vec2(line_[i] - line_[i - 1])));
    }
    void Apply(float t) override {
        if (line_.empty()) return;
        // The end point serves for t of 1 and above, so an overshooting ease does not run past the
        // end. It also serves when the points all share one x and y, where there is no length to
        // divide.
        vec3 p = line_.back();
        const float total = lengths_.back();
        if (t < 1 && total > 0) {
            const float want = t * total;
            for (std::size_t i = 1; i < line_.size(); ++i) {
                // Finds the segment that holds the wanted distance. With lengths 0, 5 and 11, t =
                // 0.5 wants 5.5: that is the second segment, 0.5 of its 6 units in.
                if (lengths_[i] >= want) {
                    const float span = lengths_[i] - lengths_[i - 1];
                    const float f = span > 0 ? (want - lengths_[i - 1]) / span : 0;
                    p = line_[i - 1] + (line_[i] - line_[i - 1]) * f;
                    break;
                }
            }
        }
        if (local_) {
            node_->SetLocalPosition(p);
        } else {
            node_->SetPosition(p);
        }
    }

private:
    Ref<Node> node_;
    std::vector<vec3> points_;
    PathType type_;
    bool local_;
    // The points to follow, filled by Begin; lengths_[i] is the distance from the start to
    // line_[i], so both have the same size.
    std::vector<vec3> line_;
    std::vector<float> lengths_;
};

/// Moves a value through random offsets that shrink to nothing, ending where it started.
class ShakeTween final : public Tween {
public:
    enum class What { Position, Scale, Rotation };
    ShakeTween(Node& node, float duration, vec3 strength, int vibrato, float randomness, What what)
        : Tween(&node, duration),
          node_(node),
          strength_(strength),
          vibrato_(vibrato),
          randomness_(randomness),
          what_(what) {
        // The offsets fade by themselves, so progress stays even. A later SetEase by the caller
        // still replaces this.
        SetEase(Ease::Linear);
    }

protected:
    void Begin() override {
        origin_ = Read();
        // Vibrato counts shakes per second: 10 over 0.5 seconds gives 5 steps. At least one is
        // made, however short the tween.
        const int steps = std::max(1, static_cast<int>(std::round(static_cast<float>(vibrato_) * duration_)));
        Random& rnd = app().LookRand();
        float angle = rnd.Range(0.0f, 360.0f);
        offsets_.clear();
        for (int i = 0; i < steps; ++i) {
            // With 5 steps the strengths are 1, 0.8, 0.6, 0.4 and 0.2.
            const float fade = 1 - static_cast<float>(i) / static_cast<float>(steps);
            // Each offset points roughly opposite to the one before. A randomness of 90 turns it
            // by 90 to 270 degrees, and 0 shakes along a single line.
            angle += 180 + rnd.Range(-randomness_, randomness_);
            const float rad = glm::radians(angle);
            // The angle steers x and y only; z takes its full strength with the same sign at each
            // step.
            offsets_.push_back(vec3(std::cos(rad) * strength_.x, std::sin(rad) * strength_.y, strength_.z) * fade);
        }
        offsets_.push_back(vec3(0));
    }
    void Apply(float t) override {
        // Writes the value read in Begin itself, so no rounding from the offsets is left on the
        // node.
        if (t >= 1 || offsets_.empty()) return Write(origin_);
        const float pos = t * static_cast<float>(offsets_.size() - 1);
        const std::size_t i = static_cast<std::size_t>(pos);
        // Segment i runs from offset i - 1 to offset i, and the first starts from zero so the node
        // does not jump. With 6 offsets, t = 0.5 is position 2.5, halfway between offsets 1 and 2.
        const vec3 a = i == 0 ? vec3(0) : offsets_[i - 1];
        const vec3 b = offsets_[std::min(i, offsets_.size() - 1)];
        const float f = pos - static_cast<float>(i);
        Write(origin_ + a + (b - a) * f);
    }

private:
    // Rotation is a single angle and travels in x, so one vector type serves for all three kinds.
    // Write must unpack it the same way.
    vec3 Read() const {
        switch (what_) {
            case What::Position:
                return node_->LocalPosition();
            case What::Scale:
                return node_->LocalScale();
            case What::Rotation:
                return vec3(node_->LocalRotation(), 0, 0);
        }
        return {};
    }
    void Write(vec3 v) {
        switch (what_) {
            case What::Position:
                node_->SetLocalPosition(v);
                break;
            case What::Scale:
                node_->SetLocalScale(v);
                break;
            case What::Rotation:
                node_->SetLocalRotation(v.x);
                break;
        }
    }
    Ref<Node> node_;
    vec3 strength_;
    int vibrato_;
    float randomness_;
    What what_;
    vec3 origin_{};
    std::vector<vec3> offsets_;
};

template <class T>
Tween& AddTween(std::unique_ptr<T> tween) {
    return app().Tweens().Add(std::move(tween));
}

}  // namespace

Tween& Move(Node& node, vec3 to, float duration) {
    // Marked as moving, like the other position tweens below; scale, rotation and size are not, so
    // Moving does not report them.
    return OnNode(node, to, duration, WorldPosition, SetWorldPosition).MarkMoving();
}
Tween& MoveX(Node& node, float x, float duration) {
    return OnAxis(node, 0, x, duration, WorldPosition, SetWorldPosition).MarkMoving();
}
Tween& MoveY(Node& node, float y, float duration) {
    return OnAxis(node, 1, y, duration, WorldPosition, SetWorldPosition).MarkMoving();
}
Tween& LocalMove(Node& node, vec3 to, float duration) {
    return OnNode(node, to, duration, LocalPosition, SetLocalPosition).MarkMoving();
}
Tween& LocalMoveX(Node& node, float x, float duration) {
    return OnAxis(node, 0, x, duration, LocalPosition, SetLocalPosition).MarkMoving();
}
Tween& LocalMoveY(Node& node, float y, float duration) {
    return OnAxis(node, 1, y, duration, LocalPosition, SetLocalPosition).MarkMoving();
}
Tween& AnchorPos(Node& node, vec2 to, float duration) {
    return OnNode(node, to, duration, Anchored, SetAnchored).MarkMoving();
}
Tween& AnchorPosX(Node& node, float x, float duration) {
    return OnAxis(node, 0, x, duration, Anchored, SetAnchored).MarkMoving();
}
Tween& AnchorPosY(Node& node, float y, float duration) {
    return OnAxis(node, 1, y, duration, Anchored, SetAnchored).MarkMoving();
}
Tween& Scale(Node& node, vec3 to, float duration) {
    return OnNode(node, to, duration, LocalScale, SetLocalScale);
}
Tween& Scale(Node& node, float to, float duration) {
    // Sets all three axes, z included.
    return Scale(node, vec3(to), duration);
}
Tween& ScaleX(Node& node, float x, float duration) {
    return OnAxis(node, 0, x, duration, LocalScale, SetLocalScale);
}
Tween& ScaleY(Node& node, float y, float duration) {
    return OnAxis(node, 1, y, duration, LocalScale, SetLocalScale);
}
Tween& Rotate(Node& node, float degrees, float duration) {
    return OnNode(
        node, degrees, duration, [](Node& n) { return n.LocalRotation(); },
        [](Node& n, float v) { n.SetLocalRotation(v); });
}
Tween& Size(Node& node, vec2 to, float duration) {
    return OnNode(
        node, to, duration, [](Node& n) { return n.Size(); }, [](Node& n, vec2 v) { n.SetSize(v); });
}

Tween& Float(const Object& owner, float from, float to, float duration, std::function<void(float)> set) {
    // The owner is also the target: the tween is dropped when it dies, and Kill on it finds this
    // tween.
    auto& tween = Make<float>(
        &owner, [from] { return from; }, [set = std::move(set)](const float& v) { set(v); }, to, duration);
    // Fixes the start value, so Begin does not call the getter.
    static_cast<ValueTween<float>&>(tween).From(from);
    return tween;
}

Tween& Path(Node& node, std::vector<vec3> points, float duration, PathType type, bool local) {
    return AddTween(std::make_unique<PathTween>(node, std::move(points), duration, type, local)).MarkMoving();
}

Tween& ShakePosition(Node& node, float duration, vec3 strength, int vibrato, float randomness) {
    return AddTween(
               std::make_unique<ShakeTween>(node, duration, strength, vibrato, randomness, ShakeTween::What::Position))
        .MarkMoving();
}
Tween& ShakeScale(Node& node, float duration, vec3 strength, int vibrato, float randomness) {
    return AddTween(
        std::make_unique<ShakeTween>(node, duration, strength, vibrato, randomness, ShakeTween::What::Scale));
}
Tween& ShakeRotation(Node& node, float duration, float degrees, int vibrato, float randomness) {
    // Only x reaches the node for a rotation, so the angle swings within plus or minus degrees
    // around its start.
    return AddTween(std::make_unique<ShakeTween>(node, duration, vec3(degrees, degrees, 0), vibrato, randomness,
                                                 ShakeTween::What::Rotation));
}

Sequence& NewSequence(const Object& owner) {
    // The owner becomes the sequence's target, so Kill on the owner ends the sequence as a whole.
    // It has no length until something is added, and an empty one completes on its first update,
    // so fill it right after making it.
    auto seq = std::make_unique<Sequence>(&owner);
    auto& ref = *seq;
    app().Tweens().Add(std::move(seq));
    return ref;
}

int Kill(const Object& target, bool complete) {
    // Matches the target alone: a tween merely given this object through SetOwner is not killed
    // here.
    return app().Tweens().Kill(target, complete);
}

}  // namespace engine::Tw
