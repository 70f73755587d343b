/*
 * Turns a prop's kind into its measures and its models through one table indexed by that kind.
 * Each model is built on first request for its kind, detail and specimen, and then kept for later
 * calls.
 */
#include "content/lands/Prop.h"

#include <map>
#include <tuple>

#include "content/lands/PropModels.h"

namespace content {
namespace {

constexpr int kVariants = 4;

struct PropRow {
  PropSize size;
  PropModel (*make)(Detail, Rng&);
};

/// In the order of `PropKind`.
constexpr PropRow kProps[kPropKindCount] = {
    {{0.45f, 12, 3.6f, 2, 18}, MakeSpruce},  {{0.45f, 12, 3.6f, 2, 18}, MakeSnowySpruce},
    {{0.4f, 14, 4.2f, 9, 19}, MakePine},     {{0.6f, 7, 5.6f, 4, 14}, MakeOak},
    {{0.28f, 9, 3.3f, 4.5f, 15}, MakeBirch}, {{0.42f, 4, 7.5f, 7, 11}, MakeAcacia},
    {{1.9f, 10, 6.5f, 9, 15}, MakeBaobab},   {{0.35f, 8, 1.5f, 4, 10}, MakeDeadTree},
    {{0, 0, 1.7f, 0, 1.8f}, MakeBush},       {{0.9f, 1, 1.15f, 0, 1.1f}, MakeRock},
    {{0.5f, 0.8f, 2.4f, 0, 0.8f}, MakeLog},  {{0.55f, 2.6f, 0.9f, 0, 3.2f}, MakeTermiteMound},
    {{4.4f, 6, 6, 0, 7.5f}, MakeCabin},      {{3, 5, 4.2f, 0, 7}, MakeHut},
};

}  // namespace

const PropSize& SizeOf(PropKind kind) { return kProps[static_cast<int>(kind)].size; }

const PropModel& ModelOf(const Prop& prop, Detail detail) {
  static std::map<std::tuple<PropKind, Detail, int>, PropModel> models;
  const int kind = static_cast<int>(prop.kind);
  const int variant = prop.variant % kVariants;
  const auto [entry, isNew] = models.try_emplace({prop.kind, detail, variant});
  if (isNew) {
    // The detail is left out of the seed, so a specimen draws from the same stream at each step of
    // detail. An oak is kind 3: variant 6 leaves 2, and its seed is 3 * 4 + 2 + 1 = 15.
    Rng rng(kind * kVariants + variant + 1);
    entry->second = kProps[kind].make(detail, rng);
  }
  // A map does not move its entries, so the reference outlasts later additions.
  return entry->second;
}

}  // namespace content
