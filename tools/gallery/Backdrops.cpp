// The view behind the menus, and moments of the opening film.
#include <fmt/core.h>

#include "tools/gallery/Gallery.h"

namespace {

const Album album("backdrops", [](Gallery& gallery) {
  if (gallery.Wants("backdrops-menu")) {
    Studio studio(Studio::kUsualSize, "MainMenu");
    studio.Run(2);
    gallery.Shoot("backdrops-menu");
  }
  if (gallery.Wants("backdrops-film")) {
    Studio studio(Studio::kUsualSize, "Starting_Cinematic");
    studio.Run(4);
    for (int moment = 1; moment <= 6; ++moment) {
      studio.Run(1.55f);
      gallery.Shoot(fmt::format("backdrops-film-{}", moment));
    }
  }
});

}  // namespace
