/*
 * Binds the engine's interfaces to concrete types through Backend<T>::Install. The headless set
 * goes in first; the drawing and desktop functions then install over its renderer and its host.
 * Sound is bound by the desktop function alone.
 */
#include "app/Backends.h"

#include "backends/bullet/BulletBackend.h"
#include "backends/freetype/FreeTypeFonts.h"
#include "backends/gles/GlesBackend.h"
#include "backends/headless/HeadlessHost.h"
#include "backends/headless/NullRenderBackend.h"
#include "backends/http/CurlClient.h"
#include "backends/local/LocalServices.h"
#include "backends/openal/OpenAlBackend.h"
#include "backends/sdl/DesktopHost.h"
#include "backends/stb/StbPngEncoder.h"
#include "platform/core/Backend.h"
#include "platform/core/Log.h"

void InstallHeadlessBackends() {
  Backend<Host>::Install<HeadlessHost>();
  Backend<HttpClient>::Install<http::CurlClient>();
  local::InstallServices();
  Backend<PhysicsBackend>::Install<bullet::BulletBackend>();
  Backend<RenderBackend>::Install<NullRenderBackend>();
  Backend<PngEncoder>::Install<StbPngEncoder>();
  Backend<FontBackend>::Install<freetype::FreeTypeFonts>();
}

void InstallDrawingBackends() { Backend<RenderBackend>::Install<gles::GlesBackend>(); }

void InstallDesktopBackends() {
  Backend<Host>::Install<sdl::DesktopHost>();
  // Only a missing sound device is forgiven here. Any other exception from opening the audio
  // passes on to the caller and stops the start.
  try {
    Backend<AudioBackend>::Install<openal::OpenAlBackend>();
  } catch (const openal::NoDevice& error) {
    Log::Warning("The game will be silent: {}.", error.what());
  }
}
