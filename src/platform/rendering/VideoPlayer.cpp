/*
 * OnFrame only moves the position on; the pixels are painted when a frame is planned, so undrawn
 * frames cost no painting.
 */
#include "platform/rendering/VideoPlayer.h"

#include "platform/time/Time.h"

void VideoPlayer::Play() {
  if (playing_ || !clip || !IsLive()) return;
  playing_ = true;
  position_ = 0;
  paintedFrame_ = kNoFrame;
}

void VideoPlayer::Stop() {
  playing_ = false;
  position_ = 0;
}

void VideoPlayer::PaintFrame() {
  if (!playing_ || !clip || !clip->paint || !targetTexture) return;
  // At 24 frames a second, 0.50 and 0.53 both give frame 12, which is painted once.
  const int frame = static_cast<int>(position_ * clip->framesPerSecond);
  if (frame == paintedFrame_) return;
  paintedFrame_ = frame;
  clip->paint(frame / clip->framesPerSecond, targetTexture->Edit());
}

void VideoPlayer::OnEnable() {
  seat_.Take(*this);
  if (playOnEnable) Play();
}

void VideoPlayer::OnFrame() {
  if (!playing_) return;
  position_ += Time::UnscaledDelta();
  if (clip && position_ < clip->length) return;
  if (clip && looping && clip->length > 0) {
    // Keeps the overshoot: 10.1 in a ten-second clip goes on from 0.1.
    position_ = std::fmod(position_, clip->length);
  } else {
    Stop();
  }
}

void VideoPlayer::OnDisable() {
  seat_.Leave();
  Stop();
}
