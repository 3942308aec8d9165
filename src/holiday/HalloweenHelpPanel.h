#pragma once
// The holiday's rules, one page at a time: a picture and a few words each, paged with the arrows, and a close
// button. The hub's title opens it.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "holiday/HolidayPanelWindow.h"

#include <vector>

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace ladle {

class HalloweenHelpPanel final : public engine::Component {
public:
    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenHelpPanel* Instance();

    /// Opens the panel on its first page.
    void Show();
    /// Shows page `index` (0-based), kept within the pages.
    void ShowPage(int index);
    int CurrentPage() const { return page_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }

    engine::Ref<engine::Node> trans_Background;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Button> btn_Prev;
    engine::Ref<engine::Button> btn_Next;

private:
    void OnCreate() override;
    void Bind();
    void OnClose();

    bool bound_ = false;
    HolidayPanelWindow window_;
    int page_ = 0;
    std::vector<engine::Ref<engine::Node>> pages_;
    std::vector<engine::Ref<engine::Node>> dots_;
    static inline engine::Ref<HalloweenHelpPanel> instance_;
};

}  // namespace ladle
