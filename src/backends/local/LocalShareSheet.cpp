/*
 * Shows what would be shared on a sheet: the picture on top, the message below it and the file's
 * path at the bottom. The picture is decoded from the file each time the sheet is furnished.
 */
#include "backends/local/LocalShareSheet.h"

#include <stb_image.h>

#include <cstring>

#include "backends/local/Sheet.h"
#include "platform/rendering/Texture.h"

namespace local {
namespace {

/// Null when the file is not a picture.
std::shared_ptr<const Texture> LoadPicture(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  // The last argument asks for four channels whatever the file holds, to match `Rgba8`. The
  // deleter frees the pixels once the texture's callback, which shares them, is gone.
  const std::shared_ptr<stbi_uc> pixels(stbi_load(file.c_str(), &width, &height, nullptr, sizeof(Rgba8)),
                                        stbi_image_free);
  if (!pixels) return nullptr;
  auto picture = std::make_shared<Texture>(width, height, [pixels](Bitmap& bitmap) {
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), pixels.get(), bitmap.pixels.size() * sizeof(Rgba8));
  });
  picture->mipmaps = true;
  return picture;
}

}  // namespace

void LocalShareSheet::Share(const Item& item) {
  using namespace anchors;
  static constexpr float kWidth = 560;
  const auto furnish = [&](SceneObject& body, const auto&) {
    auto& picture = AddElement(body, "Picture", {kTop, {0, 0}, {kWidth, 280}}).Add<Image>();
    picture.sprite = {LoadPicture(item.file)};
    picture.preserveAspect = true;
    // Without a picture the element becomes a plain slate box, and the rest of the sheet stays as
    // it is.
    picture.color = picture.sprite ? kWhite : kSlate;

    const TextStyle paragraph{.font = Font::Body, .size = 19, .wrap = true};
    // The message takes 292 to 372 of the 420 high body, which leaves 8 above the file's box at
    // 380.
    AddText(body, item.text, {kTop, {0, -292}, {kWidth, 80}}, paragraph);
    SceneObject& well = AddBox(body, "File", {kBottom, {0, 0}, {kWidth, 40}}, kSlate).Object();
    AddText(well, "Saved as " + item.file.string(), {.size = {kWidth - 24, 40}}, {Font::Body, 15}, kGrey);
  };
  Sheet{"Share " + item.title, {kWidth, 420}, furnish}.Open();
}

}  // namespace local
