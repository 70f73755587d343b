/*
 * Holds the one shared quality level that planning reads afresh for each frame.
 */
#include "platform/rendering/Quality.h"

#include "platform/core/ClassWide.h"

namespace {

ClassWide<QualityLevel> current{QualityLevel::Low};

}  // namespace

QualityLevel Quality::Level() { return *current; }

void Quality::SetLevel(QualityLevel level) { *current = level; }
