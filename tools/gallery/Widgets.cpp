// The engine sampler: every widget over a land at three shapes of screen, and every icon.
#include <fmt/core.h>

#include "content/lands/Land.h"
#include "platform/application/Application.h"
#include "platform/scene/SceneObject.h"
#include "tools/common/ScreenTour.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/WidgetSampler.h"

namespace {

const Album album("sampler", [](Gallery& gallery) {
  Studio studio;
  content::Land land(content::Habitat::Alpine, content::TimeOfDay::Day, 3);
  land.Build();
  Studio::AddCamera(land.Stand() + kUp * 2.0f, land.Lake());

  SceneObject& widgets = AddWidgetSampler();
  for (const Vec2 size : ScreenTour::kScreenSizes) {
    Screen::Resize(size);
    studio.Frames();
    gallery.Shoot(fmt::format("sampler-widgets-{}x{}", size.x, size.y));
  }
  widgets.Destroy();
  Screen::Resize(Studio::kUsualSize);
  AddIconSampler();
  studio.Frames();
  gallery.Shoot("sampler-icons");
});

}  // namespace
