/*
 * Plans a frame afresh and has the render back end draw it, regardless of SkipFrames; PNG encoding
 * has its own back end.
 */
#include "platform/rendering/ScreenCapture.h"

#include "platform/core/Backend.h"
#include "platform/rendering/FramePlan.h"
#include "platform/rendering/RenderBackend.h"
#include "platform/rendering/Rendering.h"

Bitmap ScreenCapture::Capture() { return Backend<RenderBackend>::Get().Capture(Rendering::PlanFrame()); }

std::string ScreenCapture::EncodePng(const Bitmap& picture) {
  return Backend<PngEncoder>::Get().Encode(picture);
}
