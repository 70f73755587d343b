/*
 * Runs the game offscreen in steps of 1/60 s, so that chosen moments can be pictured. Waiting goes
 * through RunUntil, which tests a condition between frames; WaitFor and ReachMainMenu build on it.
 * A moment that never comes, or a picture that cannot be saved, ends in an exception.
 */
#include "tools/common/Studio.h"

#include <stdexcept>

#include "game/KorvelGameplayKit/Scripts/GameplayManager.h"
#include "platform/application/Files.h"
#include "platform/prefs/Prefs.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Rendering.h"
#include "platform/rendering/ScreenCapture.h"
#include "platform/scene/Template.h"
#include "tools/common/Hands.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

}  // namespace

// folder_'s path is read while game_ is built, so folder_ has to be declared first.
Studio::Studio(Vec2 size, std::string firstScene)
    : game_({{.dataFolder = folder_.Path(), .screenSize = size}, Display::Offscreen, std::move(firstScene)}) {
  Rendering::SkipFrames(true);
}

void Studio::Frames(int count) {
  for (int i = 0; i < count; ++i) game_.Frame(kFrameSeconds);
}

// Rounds up: 0.02 s is 1.2 frames and runs 2.
void Studio::Run(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrameSeconds))); }

// When done already holds, no frame is run. Frames that done runs itself, as in WaitFor, do not
// count toward the limit.
void Studio::RunUntil(const std::function<bool()>& done, float limit) {
  for (float waited = 0; !done(); waited += kFrameSeconds) {
    if (waited > limit) throw std::runtime_error("the moment to be pictured never came");
    Frames();
  }
}

void Studio::WaitFor(std::string_view control) {
  RunUntil([&] {
    if (!Hands::CloseServiceCard()) return Hands::Find(control).has_value();
    // Gives the closing gesture its frames; the control is looked for at a later check.
    Frames(Hands::kGestureFrames);
    return false;
  });
}

void Studio::ReachMainMenu() {
  Prefs::SetInt(Korvel::GameplayManager::INTRO_CUTSCENE, 0);
  WaitFor("Play");
}

Camera& Studio::AddCamera(Vec3 position, Vec3 target, float fieldOfView) {
  const BuildScope scope;
  SceneObject& object = SceneObject::Create("Studio camera");
  object.SetTag(Camera::kMainTag);
  // Comes before LookAt, as the direction to the target depends on it.
  object.SetPosition(position);
  object.LookAt(target);
  auto& camera = object.Add<Camera>();
  camera.fieldOfView = fieldOfView;
  return camera;
}

void Studio::Save(const Bitmap& picture, const std::filesystem::path& file) {
  const std::string png = ScreenCapture::EncodePng(picture);
  if (png.empty()) throw std::runtime_error("could not encode " + file.string());
  if (const std::error_code error = Files::Write(file, png)) throw std::system_error(error, file.string());
}
