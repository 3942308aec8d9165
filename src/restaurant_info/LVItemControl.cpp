#include "restaurant_info/LVItemControl.h"

namespace ladle {

void LVItemControl::OnCreate() {}
void LVItemControl::FindChildren() {}
void LVItemControl::Init(const Chapter&) {}
void LVItemControl::OnSelectLevelClick() {}
void LVItemControl::SelectLevel() {}
void LVItemControl::OnFrame(float) {}

}  // namespace ladle
