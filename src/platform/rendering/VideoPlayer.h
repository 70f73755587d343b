// Plays a clip into a render texture, on real time. Disabling it or deactivating its object stops it.
#pragma once

#include <memory>

#include "platform/rendering/RenderTexture.h"
#include "platform/rendering/VideoClip.h"
#include "platform/scene/Component.h"

class VideoPlayer final : public Component {
 public:
  /// From the start, unless it is playing already. Does nothing without a clip.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  /// Seconds into the clip.
  float Position() const { return position_; }

  /// For the engine: paints the present frame into the target, if it is not there yet.
  void PaintFrame();

  std::shared_ptr<const VideoClip> clip;
  std::shared_ptr<RenderTexture> targetTexture;
  bool playOnEnable = false;
  bool looping = false;

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  static constexpr int kNoFrame = -1;

  bool playing_ = false;
  float position_ = 0;
  int paintedFrame_ = kNoFrame;
  Roster<VideoPlayer>::Seat seat_;
};
