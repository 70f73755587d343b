// Layers sort objects for cameras, rays and collisions. The content gives them their meanings.
#pragma once

#include <cstdint>

/// 0 to 31.
using Layer = int;
using LayerMask = uint32_t;

inline constexpr Layer kDefaultLayer = 0;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << layers));
}
constexpr bool HasLayer(LayerMask mask, Layer layer) { return (mask >> layer & 1) != 0; }
