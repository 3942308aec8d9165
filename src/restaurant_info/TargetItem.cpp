#include "restaurant_info/TargetItem.h"

namespace ladle {

void TargetItem::FindChildren() {}
void TargetItem::SetTarget1(int, int) {}
void TargetItem::SetTarget2(int, const std::string&) {}
void TargetItem::OnBtnClick() {}
void TargetItem::CloseHint(bool) {}

}  // namespace ladle
