#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/scene/PartPool.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

namespace {

/// A block of the pool that fills itself with one byte and can tell whether anybody else wrote to it since.
struct Marked {
  size_t size;
  std::align_val_t alignment;
  uint8_t mark;
  uint8_t* block = static_cast<uint8_t*>(PartPool::Take(size, alignment));

  bool IsAligned() const { return reinterpret_cast<uintptr_t>(block) % static_cast<size_t>(alignment) == 0; }
  bool IsIntact() const {
    for (size_t i = 0; i < size; ++i) {
      if (block[i] != mark) return false;
    }
    return true;
  }
};

TEST(PartPool, EveryBlockIsAlignedAndKeepsWhatIsWrittenToIt) {
  std::vector<Marked> blocks;
  uint8_t mark = 0;
  for (const size_t alignment : {8, 16, 32, 64, 128, 4096}) {
    for (const size_t size : {1, 15, 16, 17, 63, 64, 65, 200, 1000, 4095, 4096, 4097, 100000}) {
      for (int copy = 0; copy < 40; ++copy) {
        blocks.push_back({size, std::align_val_t(alignment), ++mark});
        std::memset(blocks.back().block, mark, size);
      }
    }
  }
  for (const Marked& block : blocks) {
    EXPECT_TRUE(block.IsAligned()) << block.size << " at " << static_cast<size_t>(block.alignment);
    EXPECT_TRUE(block.IsIntact()) << block.size << " at " << static_cast<size_t>(block.alignment);
  }
  for (const Marked& block : blocks) PartPool::Give(block.block, block.size, block.alignment);
}

class PartsOnThePool : public EngineTest {
 protected:
  void SetUp() override {
    if (!PartPool::kOn) GTEST_SKIP() << "this build gives parts to the general allocator";
    EngineTest::SetUp();
  }
  ~PartsOnThePool() override { Stop(); }

  /// Where the pool will put the next block of this size: the one given back last.
  static const void* NextPlace(size_t size, std::align_val_t alignment) {
    void* block = PartPool::Take(size, alignment);
    PartPool::Give(block, size, alignment);
    return block;
  }
};

TEST_F(PartsOnThePool, ObjectsAndComponentsTakeTheBlockGivenBackLast) {
  const void* place = NextPlace(sizeof(SceneObject), std::align_val_t(alignof(SceneObject)));
  SceneObject& object = SceneObject::Create("on the pool");
  EXPECT_EQ(&object, place);

  place = NextPlace(sizeof(Probe), std::align_val_t(__STDCPP_DEFAULT_NEW_ALIGNMENT__));
  Probe& probe = object.Add<Probe>();
  EXPECT_EQ(&probe, place);
}

TEST_F(PartsOnThePool, AnAnimalsPartsLieSideBySide) {
  // Made one after the other, objects of one size follow each other in memory, so that a frame that reads
  // them reads few pages.
  SceneObject& root = SceneObject::Create("herd");
  std::vector<const SceneObject*> parts;
  for (int i = 0; i < 50; ++i) parts.push_back(&root.AddChild("part"));
  int besideTheLast = 0;
  for (size_t i = 1; i < parts.size(); ++i) {
    const auto step = reinterpret_cast<intptr_t>(parts[i]) - reinterpret_cast<intptr_t>(parts[i - 1]);
    besideTheLast += std::abs(step) == static_cast<intptr_t>(sizeof(SceneObject));
  }
  // A run may end among them, and blocks freed before come first, in the reverse of their order.
  EXPECT_GE(besideTheLast, 40);
}

}  // namespace
