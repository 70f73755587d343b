// The test card of a full-screen ad. The app is paused behind it, and only one shows at a time.
#pragma once

#include <functional>
#include <string>

#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

class Image;
class Text;

namespace local {

class FullScreenCard : public Component {
 public:
  static constexpr float kSecondsToEarn = 3;

  struct Showing {
    std::string network;
    std::string format;
    /// Only a rewarded ad has this.
    std::function<void()> earned;
    std::function<void()> closed;
  };

  /// False, and nothing happens, while another is open.
  static bool Open(Showing showing);
  /// The one on the screen, if any.
  static Ref<FullScreenCard> Current() { return *current_; }

  explicit FullScreenCard(Showing showing) : showing_(std::move(showing)) {}
  const Showing& What() const { return showing_; }
  bool IsRewarded() const { return static_cast<bool>(showing_.earned); }
  bool HasPaid() const { return paid_; }

 protected:
  void OnEnable() override;

 private:
  void Furnish();
  void CountDown();
  void Close();

  static inline ClassWide<Ref<FullScreenCard>> current_;
  Showing showing_;
  double openedAt_ = 0;
  bool paid_ = false;
  Ref<Text> status_;
  Ref<Image> progress_;
};

}  // namespace local
