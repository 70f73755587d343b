// The device's way of handing a picture and a message to another app.
#pragma once

#include <filesystem>
#include <string>

class ShareSheet {
 public:
  struct Item {
    /// A PNG picture.
    std::filesystem::path file;
    std::string title;
    std::string text;
  };

  virtual ~ShareSheet() = default;
  virtual void Share(const Item& item) = 0;
};
