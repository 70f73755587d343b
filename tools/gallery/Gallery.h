// The folder that the pictures go to, and the albums that fill it.
//
// An album is one source file with one of these in it:
//
//   const Album album("lands", [](Gallery& gallery) {
//     if (!gallery.Wants("lands-snow")) return;
//     Studio studio;
//     ...
//     gallery.Shoot("lands-snow");
//   });
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "tools/common/Studio.h"

class Gallery {
 public:
  Gallery(std::filesystem::path folder, std::string filter)
      : folder_(std::move(folder)), filter_(std::move(filter)) {}

  /// Whether pictures whose names begin like this are asked for: the filter is the beginning of a name too.
  bool Wants(std::string_view name) const { return name.starts_with(filter_) || filter_.starts_with(name); }
  /// Saves the screen as NAME.png, if that is wanted, and prints what it cost to draw.
  void Shoot(const std::string& name);
  /// The same for a picture that was put together by hand, such as a contact sheet.
  void Hang(const std::string& name, const Bitmap& picture);
  int Count() const { return count_; }

 private:
  std::filesystem::path folder_;
  std::string filter_;
  int count_ = 0;
};

/// A group of pictures, whose names all begin with its own.
struct Album {
  using Fill = std::function<void(Gallery&)>;

  Album(std::string name, Fill fill) { All().emplace(std::move(name), std::move(fill)); }
  static std::map<std::string, Fill>& All();
};
