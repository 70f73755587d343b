#include "platform/core/ClassWide.h"

#include <vector>

namespace {

std::vector<ClassWideBase*>& InUse() {
  static std::vector<ClassWideBase*> inUse;
  return inUse;
}

}  // namespace

void ClassWideBase::DropWhenRunEnds() { InUse().push_back(this); }

void ClassWideBase::DropAll() {
  // A value's destructor may bring another back to life; that one is then dropped in its turn.
  while (!InUse().empty()) {
    ClassWideBase* youngest = InUse().back();
    InUse().pop_back();
    youngest->Drop();
  }
}
