#pragma once
// Larger invisible tap areas over small plates and machines: each passes a tap on the area to the plate or
// machine it covers. They bind their button when they first become active and keep no state but their target.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ladle {

class BaseFoodPlate;
class BaseMachineTools;

/// A takeable plate: empty or being built, or done.
bool IsTakeable(const BaseFoodPlate& plate);

/// Over a row of numbered points: the takeable plate on "Point1" first, then "Point2", then "Point3".
class SendEventClick : public engine::Component {
public:
    void OnClick();
    bool playerVideo = true;

protected:
    void OnEnable() override;

private:
    bool bound_ = false;
};

/// Over one point: the first takeable plate among its children.
class SendEventTarget : public engine::Component {
public:
    void OnClickEvent();
    bool playerVideo = true;

protected:
    void OnEnable() override;

private:
    bool bound_ = false;
};

/// Stands for one machine: the first machine on its parent or below, drawn with that machine's picture.
class SendEventTools : public engine::Component {
public:
    void OnClick();
    engine::Ref<BaseMachineTools> targeTools;

protected:
    void OnEnable() override;

private:
    bool bound_ = false;
};

/// Over several machines: the first of them that has no plate yet.
class SendEventShop5Tools : public engine::Component {
public:
    void OnClick();
    std::vector<engine::Ref<BaseMachineTools>> targeTools;

protected:
    void OnEnable() override;

private:
    bool bound_ = false;
};

}  // namespace ladle
