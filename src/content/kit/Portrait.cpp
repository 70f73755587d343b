/*
 * Draws a mesh into a bitmap on the CPU. The painter turns the mesh, fits its bounds to the
 * picture and gives each triangle that faces the viewer one flat lit colour; the film keeps the
 * nearest surface at every sample. Pixels are read only after the last triangle, because the rim
 * depends on which neighbouring samples were covered.
 */
#include "content/kit/Portrait.h"

#include <array>
#include <limits>

namespace content {
namespace {

/// Samples along each side of a pixel.
constexpr int kSamples = 2;
constexpr float kFill = 0.92f;
// In samples, so the rim is 3 / 2 = 1.5 pixels wide.
constexpr int kRimSamples = 3;
constexpr Color kRim = Rgb(0xfbf3df, 0.55f);
constexpr float kFar = std::numeric_limits<float>::max();

// A face turned straight down gets 0.56 of its colour, one turned straight up about 1.25. Alpha is
// forced to 1, whatever the vertex colour held.
Color Lit(Color color, Vec3 normal) {
  static const Vec3 kKey = Normalized({-0.35f, 0.75f, -0.55f}), kHalfway = Normalized(kKey - kForward);
  const float light = 0.68f + 0.12f * normal.y + 0.6f * std::max(glm::dot(normal, kKey), 0.0f);
  const float shine = 0.16f * std::pow(std::max(glm::dot(normal, kHalfway), 0.0f), 14.0f);
  return {Vec3(color) * light + shine, 1};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The picture at several samples to a pixel, with a depth for each.
class Film {
 public:
  Film(int width, int height) : colors_(width, height), depths_(colors_.pixels.size(), kFar) {}

  /// The corners are in samples from the top left, and their z is the depth.
  void Fill(const std::array<Vec3, 3>& corners, Color color) {
    const Vec2 a = corners[0], b = corners[1], c = corners[2];
    const float area = Cross(b - a, c - a);
    if (area == 0) return;
    const Vec2 low = glm::max(glm::min(a, glm::min(b, c)), Vec2(0));
    const Vec2 high = glm::min(glm::max(a, glm::max(b, c)), Vec2(colors_.width - 1, colors_.height - 1));
    for (int y = static_cast<int>(low.y); y <= high.y; ++y) {
      for (int x = static_cast<int>(low.x); x <= high.x; ++x) {
        const Vec2 p = Vec2(x, y) + 0.5f;
        // Dividing by the signed area makes the shares positive inside for either winding, and
        // they add up to 1. That is why a zero area has to leave early.
        const Vec3 share = Vec3{Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)} / area;
        if (share.x < 0 || share.y < 0 || share.z < 0) continue;
        const float depth = glm::dot(share, {corners[0].z, corners[1].z, corners[2].z});
        if (depth >= depths_[Index(x, y)]) continue;
        depths_[Index(x, y)] = depth;
        colors_.At(x, y) = ToRgba8(color);
      }
    }
  }

  Color Pixel(int column, int row) const {
    Color sum = kClear;
    for (int i = 0; i < kSamples * kSamples; ++i) {
      const Color sample = Sample(column * kSamples + i % kSamples, row * kSamples + i / kSamples);
      // Weighted by alpha, so clear samples add no colour: two opaque samples of four give their
      // own average colour at alpha 0.5.
      sum += Color(Vec3(sample) * sample.a, sample.a);
    }
    // Clear pixels take the rim's colour, or filtering would darken the edge.
    return sum.a > 0 ? Color(Vec3(sum) / sum.a, sum.a / (kSamples * kSamples)) : WithAlpha(kRim, 0);
  }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * colors_.width + x; }
  // Also the bounds check that lets the rim probe past the film's edge.
  bool IsCovered(int x, int y) const {
    return x >= 0 && y >= 0 && x < colors_.width && y < colors_.height && depths_[Index(x, y)] < kFar;
  }

  Color Sample(int x, int y) const {
    if (IsCovered(x, y)) return ToColor(colors_.At(x, y));
    const bool onRim = IsCovered(x - kRimSamples, y) || IsCovered(x + kRimSamples, y) ||
                       IsCovered(x, y - kRimSamples) || IsCovered(x, y + kRimSamples);
    return onRim ? kRim : kClear;
  }

  // Must stay ahead of the depths, whose size is taken from it during construction.
  Bitmap colors_;
  std::vector<float> depths_;
};

}  // namespace

void PaintPortrait(Bitmap& picture, const Mesh& mesh, Quat turn) {
  Vec3 low(kFar), high(-kFar);
  for (const Vertex& vertex : mesh.vertices) {
    low = glm::min(low, turn * vertex.position);
    high = glm::max(high, turn * vertex.position);
  }
  const Vec2 size = Vec2(picture.width, picture.height) * static_cast<float>(kSamples);
  // The tighter axis decides. A 100 x 100 picture has 200 samples a side, so a mesh 2 wide and 4
  // high gets 0.92 * 50 = 46 and spans 92 by 184.
  const float scale = kFill * std::min(size.x / (high.x - low.x), size.y / (high.y - low.y));

  Film film(picture.width * kSamples, picture.height * kSamples);
  for (int triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
    const auto corner = [&](int i) -> const Vertex& {
      return mesh.vertices[mesh.indices.empty() ? triangle * 3 + i : mesh.indices[triangle * 3 + i]];
    };
    const Vec3 normal = turn * corner(0).normal;
    if (normal.z > 0) continue;
    std::array<Vec3, 3> corners;
    for (int i = 0; i < 3; ++i) {
      // Y is negated because rows count downwards; depth stays unscaled, since it is only
      // compared.
      corners[i] =
          (turn * corner(i).position - (low + high) / 2.0f) * Vec3{scale, -scale, 1} + Vec3(size / 2.0f, 0);
    }
    film.Fill(corners, Lit(corner(0).color, normal));
  }

  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) picture.At(x, y) = ToRgba8(film.Pixel(x, y));
  }
}

}  // namespace content
