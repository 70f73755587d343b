// The graphics device's copies of shared assets. A copy is made at first use and goes when its asset has.
#pragma once

#include <memory>
#include <unordered_map>

namespace gles {

/// `Copy` is constructed from a `const Asset&`.
template <class Asset, class Copy>
class DeviceCopies {
 public:
  Copy& Of(const std::shared_ptr<const Asset>& asset) {
    Entry& entry = entries_[asset.get()];
    // A new asset may have been given a dead one's address.
    if (entry.source.expired()) entry = {asset, std::make_unique<Copy>(*asset)};
    return *entry.copy;
  }

  void DropUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const Asset> source;
    std::unique_ptr<Copy> copy;
  };

  std::unordered_map<const Asset*, Entry> entries_;
};

}  // namespace gles
