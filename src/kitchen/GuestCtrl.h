#pragma once
// One customer: walks in to a seat, shows its order, loses patience through its moods, eats and pays, and leaves.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ladle {

class BuffAnim;

class GuestCtrl : public engine::Component {
public:
    /// The customer's mood: content, waiting long (half patience), cross (a quarter), gone angry.
    enum class Emotion { Kaixin = 0, Buanifan = 1, Shengqi = 2, Fennu = 3 };

    /// Adds patience (negative removes it), within 0 and the maximum.
    void ResetWaitTime(float val);
    /// Drains the patience and sends the customer away.
    void Zero(bool isUsedProp);
    void LeaveOut(bool isChangeUI);
    void EatingFood(int listIdx);
    bool EatedFood(const std::string& material, int listIdx);
    int GetThumb();
    /// The chef's patience buff flies to the patience bar and adds patience.
    void ImprovePatience(BuffAnim* buffAnim);
    /// The double-price buff on one undoubled dish picked at random, or on the dish of `point`.
    void DoubleSelling(BuffAnim* buffAnim, engine::Node* point = nullptr);
    /// The order items of every undoubled dish, each marked doubled.
    std::vector<engine::Node*> GetFoodAllDoublePoint();
    /// `point` is one of this customer's order items.
    bool ContentPoint(engine::Node* point) const;

    int mState = 0;
    std::array<int, 3> mFoodList{};
    std::vector<int> mFoodDoubleList;
    float mWaitTime = 0;
    float mWaitMaxTime = 0;
    bool isEated = false;
    bool IsShowNeed = false;
    bool isFoodTweenPlay = false;
    bool isPatienceBuff = false;
    bool isStayGreenPatience = false;
    bool isZanFinish = false;
};

}  // namespace ladle
