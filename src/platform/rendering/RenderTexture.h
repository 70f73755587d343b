// A texture that a camera or a video player draws into, to be shown like any other.
#pragma once

#include "platform/rendering/Texture.h"

/// What a camera draws stays on the graphics device: `Pixels` does not show it.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height) {}
};
