/*
 * Finds the numbered help pages under the window and shows one at a time, along with its dot. The
 * arrows and Show all go through ShowPage, which alone sets page_ and keeps the pages, dots and
 * arrows in step with it.
 */
#include "holiday/HalloweenHelpPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "holiday/HalloweenUIManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace ladle {

HalloweenHelpPanel* HalloweenHelpPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenHelpPanel", [] {});
}

void HalloweenHelpPanel::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    trans_Background = root.Find("Background");
    btn_Close = Tools::Find<engine::Button>(&root, "Background/Btn_Close");
    btn_Prev = Tools::Find<engine::Button>(&root, "Background/Btn_Prev");
    btn_Next = Tools::Find<engine::Button>(&root, "Background/Btn_Next");
    // Numbering starts at 1 and must have no gap: with Page1, Page2 and Page4 in the scene, only
    // two pages are collected.
    for (int i = 1;; ++i) {
        engine::Node* page = root.Find(fmt::format("Background/Pages/Page{}", i));
        if (!page) break;
        pages_.emplace_back(*page);
        if (engine::Node* dot = root.Find(fmt::format("Background/Dots/Dot{}/On", i))) dots_.emplace_back(*dot);
    }
    // The handlers are added under the bound_ check, so the repeated Bind from Show does not
    // attach them twice.
    if (engine::Button* b = btn_Close.Get()) window_.Bind(b, *this, [this] { OnClose(); });
    if (engine::Button* b = btn_Prev.Get())
        window_.Bind(b, *this, [this] {
            SoundManager::Instance().Click();
            ShowPage(page_ - 1);
        });
    if (engine::Button* b = btn_Next.Get())
        window_.Bind(b, *this, [this] {
            SoundManager::Instance().Click();
            ShowPage(page_ + 1);
        });
}

void HalloweenHelpPanel::OnCreate() {
    instance_ = *this;
    Bind();
}

void HalloweenHelpPanel::ShowPage(int index) {
    // With three pages, index 3 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at
    // 0 when there are no pages, because clamp needs its bounds in order.
    page_ = std::clamp(index, 0, std::max(0, PageCount() - 1));
    for (int i = 0; i < PageCount(); ++i)
        if (engine::Node* page = pages_[static_cast<std::size_t>(i)].Get()) page->SetActive(i == page_);
    for (std::size_t i = 0; i < dots_.size(); ++i)
        if (engine::Node* dot = dots_[i].Get()) dot->SetActive(static_cast<int>(i) == page_);
    // Of three pages, the first hides the back arrow and the last the forward one; a single page
    // hides both.
    if (engine::Button* b = btn_Prev.Get()) b->GetNode().SetActive(page_ > 0);
    if (engine::Button* b = btn_Next.Get()) b->GetNode().SetActive(page_ + 1 < PageCount());
}

void HalloweenHelpPanel::Show() {
    Bind();
    // Chosen before the window opens, so the page left from last time does not show.
    ShowPage(0);
    window_.Open(GetNode(), trans_Background.Get());
}

void HalloweenHelpPanel::OnClose() {
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    window_.Close(GetNode(), trans_Background.Get());
}

}  // namespace ladle
