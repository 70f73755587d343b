#include "backends/bullet/LayerTrees.h"

#include <bit>

#include "backends/bullet/Convert.h"

namespace bullet {
namespace {

/// A tree that is filled in any regular order leans badly, and is rebuilt after this many new leaves.
constexpr int kFewestWorthBalancing = 64;
/// Groups this small are paired off one by one, which takes cubic time.
constexpr int kPairedGroup = 4;
/// A moving collider is given this much room, so that most of its moves leave the tree as it is.
constexpr float kSlack = 0.25f;

struct Gatherer final : btDbvt::ICollide {
  explicit Gatherer(const QueryFilter& wanted) : filter(wanted) {}

  using btDbvt::ICollide::Process;
  void Process(const btDbvtNode* leaf) override {
    auto* proxy = static_cast<Proxy*>(leaf->data);
    if (proxy->Passes(filter)) found.push_back(proxy);
  }

  const QueryFilter& filter;
  std::vector<Proxy*> found;
};

}  // namespace

btDbvtNode& LayerTrees::Insert(Proxy& proxy, const btDbvtVolume& bounds) {
  Tree& tree = trees_[proxy.GetLayer()];
  occupied_ |= MaskOf(proxy.GetLayer());
  ++tree.insertedSinceBalanced;
  return *tree.boxes.insert(bounds, &proxy);
}

void LayerTrees::Move(Layer layer, btDbvtNode& leaf, btDbvtVolume bounds) {
  trees_[layer].boxes.update(&leaf, bounds, kSlack);
}

void LayerTrees::Remove(Layer layer, btDbvtNode& leaf) {
  btDbvt& boxes = trees_[layer].boxes;
  boxes.remove(&leaf);
  if (boxes.empty()) occupied_ &= ~MaskOf(layer);
}

template <class Search>
std::vector<Proxy*> LayerTrees::Find(const QueryFilter& filter, Search search) {
  Gatherer gatherer(filter);
  for (LayerMask layers = filter.layers & occupied_; layers != 0; layers &= layers - 1) {
    Tree& tree = trees_[std::countr_zero(layers)];
    if (tree.insertedSinceBalanced > std::max(kFewestWorthBalancing, tree.boxes.m_leaves / 2)) {
      tree.boxes.optimizeTopDown(kPairedGroup);
      tree.insertedSinceBalanced = 0;
    }
    search(tree.boxes, gatherer);
  }
  std::ranges::sort(gatherer.found, {}, &Proxy::Rank);
  return std::move(gatherer.found);
}

std::vector<Proxy*> LayerTrees::Within(const btDbvtVolume& bounds, const QueryFilter& filter) {
  return Find(filter,
              [&](btDbvt& boxes, Gatherer& gatherer) { boxes.collideTV(boxes.m_root, bounds, gatherer); });
}

std::vector<Proxy*> LayerTrees::Along(Vec3 from, Vec3 to, const QueryFilter& filter) {
  return Find(filter, [&](btDbvt& boxes, Gatherer& gatherer) {
    btDbvt::rayTest(boxes.m_root, ToBullet(from), ToBullet(to), gatherer);
  });
}

}  // namespace bullet
