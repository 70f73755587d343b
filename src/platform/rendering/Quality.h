// The player's choice between speed and beauty.
#pragma once

/// High adds anti-aliasing and the finer scenery.
enum class QualityLevel { Low, High };

namespace Quality {

/// Low until it is set.
QualityLevel Level();
/// Shows from the next frame drawn.
void SetLevel(QualityLevel level);

}  // namespace Quality
