/*
 * Holds the GLSL as constants that are put together in pieces: Program sets the version line and
 * the defines in front, and WithView slips the View block and Glow in before a source that uses
 * them. The vertex shaders hand on `paint`, and textured meshes also a `veil` of haze and gloss,
 * which the one fragment shader joins with the texture. Both stages must get the same defines,
 * since these decide which outputs and inputs exist.
 */
#include "backends/gles/Shaders.h"

namespace gles {

// The block has to stand before the source, because GLSL wants a name declared ahead of its use.
std::string WithView(std::string_view vertexSource) {
  // The block holds nothing but mat4 and vec4, so std140 adds no padding and ViewBlock can be
  // copied in as it is, as long as the order agrees. Glow turns the angle to the sun into n, from
  // 0 to 1, and adds a wide halo of n to the 4th and a tight one of n to the 64th: 1.3 straight at
  // the sun, about 0.04 at right angles to it.
  constexpr std::string_view kView = R"(
layout(std140) uniform View {
  mat4 worldToClip, grade;
  vec4 eye, towardSun, sunlight, skyLight, groundLight, zenith, horizon, glow;
};

vec3 Glow(vec3 direction) {
  float near = max(dot(direction, towardSun.xyz) * 0.5 + 0.5, 0.0);
  near *= near;
  near *= near;
  float close = near * near;
  close *= close;
  close *= close;
  return glow.rgb * (near * 0.6 + close * close * 0.7);
}
)";
  return std::string(kView).append(vertexSource);
}

// MAX_LIGHTS must be defined even without LAMPS, as it sizes `lamps`, and MAX_BONES with SKINNED.
// The matrices are transposed, hence the vector on their left. A skin.z of 51 gives the second
// bone 0.2 and the first 0.8. A lamp whose source has w = 0 shines from one direction everywhere;
// its colour's w is one over its reach, so at half the reach the fade is 0.5, squared 0.25. Haze
// halves a colour at the haze's distance when y is 0. The grade's constant part goes into `added`
// alone, so it counts once, and not at all when additive.
const std::string_view kMeshVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec3 skin;

// Transposed, so that each takes three registers and not four.
#ifdef SKINNED
uniform mat3x4 matrices[MAX_BONES];
#else
uniform mat3x4 matrices[1];
#endif
uniform vec4 tint;
// Gloss; 1 when two-sided; 0 when additive; sway.
uniform vec4 surface;
// Each lamp's source, then its colour.
uniform vec4 lamps[2 * MAX_LIGHTS];
uniform vec4 ground;

out vec4 paint;
#ifdef TEXTURED
out vec2 texel;
out vec3 veil;
#endif

vec3 LightOn(vec3 point, vec3 facing) {
  vec3 light = mix(groundLight.rgb, skyLight.rgb, facing.y * 0.5 + 0.5);
  light += sunlight.rgb * max(dot(facing, towardSun.xyz), 0.0);
#ifdef LAMPS
  for (int i = 0; i < MAX_LIGHTS; ++i) {
    vec3 toLamp = lamps[2 * i].xyz - point * lamps[2 * i].w;
    float gap = max(length(toLamp), 0.001);
    float fade = max(1.0 - gap * lamps[2 * i + 1].w, 0.0);
    light += lamps[2 * i + 1].rgb * (fade * fade * max(dot(facing, toLamp) / gap, 0.0));
  }
#endif
  return light;
}

void main() {
#ifdef SKINNED
  mat3x4 toWorld = matrices[int(skin.x)] * (1.0 - skin.z / 255.0) + matrices[int(skin.y)] * (skin.z / 255.0);
#else
  mat3x4 toWorld = matrices[0];
#endif
  vec3 point = vec4(position, 1.0) * toWorld;
#ifdef SWAYS
  float wave = eye.w * 1.6 + point.x * 0.31 + point.z * 0.17;
  point.xz += vec2(1.0, 0.4) * (surface.w * uv.x * (sin(wave) + 0.35 * sin(wave * 2.3 + point.z)));
#endif
#ifdef SHADOW
  point -= towardSun.xyz * (max(dot(ground, vec4(point, 1.0)), 0.0) / max(dot(ground.xyz, towardSun.xyz), 0.25));
  // The ground is not quite flat. Sliding the shadow toward the eye lifts it clear without moving it on screen.
  point = mix(point, eye.xyz, 0.14);
#endif
  gl_Position = worldToClip * vec4(point, 1.0);

  vec3 sight = point - eye.xyz;
  float gap = max(length(sight), 0.001);
  sight /= gap;
  vec4 own = color * tint;
  vec3 added = vec3(0.0);

#if defined(LIT) || defined(XRAY)
  vec3 facing = vec4(normal, 0.0) * toWorld;
  facing /= max(length(facing), 0.000001);
  float rim = 1.0 - abs(dot(facing, sight));
#endif
#ifdef LIT
  if (surface.y * dot(facing, sight) > 0.0) facing = -facing;
  // A little of the sky along the outline keeps a dark animal apart from a dark wood.
  own.rgb *= LightOn(point, facing) + skyLight.rgb * (0.3 * rim * rim * rim);
#endif
#ifdef GLOSSY
  added = sunlight.rgb * (surface.x * pow(max(dot(reflect(sight, facing), towardSun.xyz), 0.0), 10.0)) +
          horizon.rgb * (surface.x * 0.25 * rim * rim * max(facing.y, 0.0));
#endif
#if defined(LIT) || defined(BAKED)
  // The haze lies in the valleys, so peaks stand out of it.
  float clarity = exp2(-gap * towardSun.w / (1.0 + abs(point.y) * 0.006));
  own.rgb *= clarity;
  added = mix(horizon.rgb + Glow(sight), added, clarity);
#endif

#if defined(XRAY)
  own = vec4(tint.rgb * (0.4 + 0.9 * rim * rim), tint.a);
#elif defined(SHADOW)
  own = tint;
#elif defined(GRADED)
  own.rgb = mat3(grade) * own.rgb;
  added = (grade * vec4(added, surface.z)).rgb;
#endif

  paint = vec4(own.rgb, surface.z) * own.a;
#ifdef TEXTURED
  texel = uv;
  veil = added * own.a;
#else
  paint.rgb += added * own.a;
#endif
}
)";

// With z and w both 1 the sky lies on the far plane, so it passes a less-or-equal depth test just
// where nothing nearer was drawn. The horizon's share is cubed: at a direction.y of 0.5 it is
// 0.125.
const std::string_view kSkyVertexSource = R"(
layout(location = 0) in vec2 corner;
uniform mat4 clipToDirection;
out vec4 paint;

void main() {
  gl_Position = vec4(corner, 1.0, 1.0);
  vec3 direction = normalize((clipToDirection * vec4(corner, 0.0, 1.0)).xyz);
  // Below the horizon the sky is seen only in still water, which mirrors it.
  direction.y = abs(direction.y);
  float low = 1.0 - direction.y;
  vec3 sky = mix(zenith.rgb, horizon.rgb, low * low * low) + Glow(direction);
  paint = vec4((grade * vec4(sky, 1.0)).rgb, 1.0);
}
)";

// A `cover` of 0 leaves the alpha at 0, so the blend keeps what lies behind, and it also drops the
// grade's constant part, which overlapping additive particles would otherwise add again and again.
const std::string_view kParticleVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
// 0 when additive.
uniform float cover;
out vec4 paint;

void main() {
  gl_Position = worldToClip * vec4(position, 1.0);
  paint = vec4((grade * vec4(color.rgb, cover)).rgb, cover) * color.a;
}
)";

// Positions run from 0 to screenSize with y upward: on a screen 800 wide, x = 400 lands on 0, the
// middle of clip space.
const std::string_view kUiVertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
uniform vec2 screenSize;
out vec4 paint;
#ifdef TEXTURED
out vec2 texel;
#endif

void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  paint = vec4(color.rgb, 1.0) * color.a;
#ifdef TEXTURED
  texel = uv;
#endif
}
)";

// The veil is scaled by the texture's alpha, so that haze does not fill in the see-through parts
// of a picture. It adds no alpha of its own.
const std::string_view kFragmentSource = R"(
in vec4 paint;
out vec4 pixel;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 texel;
#endif
#ifdef HAZED
in vec3 veil;
#endif

void main() {
#if defined(HAZED)
  vec4 sampled = texture(picture, texel);
  pixel = paint * sampled + vec4(veil * sampled.a, 0.0);
#elif defined(TEXTURED)
  pixel = paint * texture(picture, texel);
#else
  pixel = paint;
#endif
}
)";

}  // namespace gles
