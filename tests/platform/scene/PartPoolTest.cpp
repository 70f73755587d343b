#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/core/Checks.h"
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

/// Each case dies in a fork of the test, which leaves no home of its own behind as a fresh copy would.
class PartPoolDeathTest : public testing::Test {
 protected:
  static constexpr size_t kSize = 48;
  static constexpr std::align_val_t kAlignment{16};
};

TEST_F(PartPoolDeathTest, AFreedBlockIsOutOfBoundsForTheAddressSanitizer) {
#ifndef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "only the address sanitizer watches the pool's free blocks";
#else
  if (!PartPool::kOn) GTEST_SKIP() << "this build gives parts to the general allocator";
  auto* block = static_cast<volatile uint8_t*>(PartPool::Take(kSize, kAlignment));
  block[kSize - 1] = 1;
  PartPool::Give(const_cast<uint8_t*>(block), kSize, kAlignment);
  EXPECT_DEATH(block[kSize / 2] = 2, "use-after-poison");
  // Handed out again, all of it may be written.
  auto* again = static_cast<uint8_t*>(PartPool::Take(kSize, kAlignment));
  EXPECT_EQ(again, block);
  std::memset(again, 3, kSize);
  PartPool::Give(again, kSize, kAlignment);
#endif
}

TEST_F(PartPoolDeathTest, APartMadeOffTheGamesThreadStopsABuildWithChecks) {
  if (!kChecks) GTEST_SKIP() << "only a build with KORVEL_CHECKS watches the pool's thread";
  // This thread is the game's: the first to reach the pool.
  PartPool::Give(PartPool::Take(kSize, kAlignment), kSize, kAlignment);
  EXPECT_DEATH(std::thread([] { PartPool::Take(kSize, kAlignment); }).join(), "off the game's thread");
  EXPECT_DEATH(
      {
        void* block = PartPool::Take(kSize, kAlignment);
        std::thread([block] { PartPool::Give(block, kSize, kAlignment); }).join();
      },
      "off the game's thread");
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
