/*
 * Puts the global operator new and delete through tests of alignment, reuse and use from several
 * threads. Marked owns a block filled with one byte and later looks for a changed byte, which
 * shows that another block with a different mark overlapped it. The reuse test compares raw
 * addresses instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <new>
#include <thread>
#include <vector>

namespace {

/// A block that fills itself with one byte and can tell whether anybody else wrote to it since.
class Marked {
 public:
  Marked(size_t size, size_t alignment, uint8_t mark)
      : block_(static_cast<uint8_t*>(::operator new(size, std::align_val_t(alignment)))),
        size_(size),
        alignment_(alignment),
        mark_(mark) {
    std::memset(block_, mark_, size_);
  }
  // The source is left with a null block, so that its destructor frees nothing and the memory has
  // one owner.
  Marked(Marked&& other) noexcept
      : block_(std::exchange(other.block_, nullptr)),
        size_(other.size_),
        alignment_(other.alignment_),
        mark_(other.mark_) {}
  Marked(const Marked&) = delete;
  ~Marked() {
    // Size and alignment must be those of the allocation, which is why both are kept.
    if (block_) ::operator delete(block_, size_, std::align_val_t(alignment_));
  }

  bool IsAligned() const { return reinterpret_cast<uintptr_t>(block_) % alignment_ == 0; }
  // Not for a moved-from object: its block is null, but its size is unchanged.
  bool IsIntact() const {
    for (size_t i = 0; i < size_; ++i) {
      if (block_[i] != mark_) return false;
    }
    return true;
  }
  const void* Address() const { return block_; }

 private:
  uint8_t* block_;
  size_t size_;
  size_t alignment_;
  uint8_t mark_;
};

TEST(SmallBlocks, EveryBlockIsAlignedAndKeepsWhatIsWrittenToIt) {
  std::vector<Marked> blocks;
  uint8_t mark = 0;
  for (const size_t alignment : {8, 16, 32, 64, 128, 4096}) {
    for (const size_t size : {1, 15, 16, 17, 63, 64, 65, 200, 1000, 1024, 1025, 5000, 100000}) {
      // The mark wraps from 255 to 0, so it repeats every 256 blocks, but blocks made one after
      // the other differ.
      for (int copy = 0; copy < 40; ++copy) blocks.emplace_back(size, alignment, ++mark);
    }
  }
  // Checked only once the last block is filled, so that damage done by later writes shows as well.
  for (const Marked& block : blocks) {
    EXPECT_TRUE(block.IsAligned());
    EXPECT_TRUE(block.IsIntact());
  }
}

TEST(SmallBlocks, AFreedBlockIsHandedOutAgainBeforeNewMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer holds freed blocks back to catch late uses";
#endif
  for (const size_t size : {24, 256, 1000}) {
    std::vector<void*> first;
    for (int i = 0; i < 100; ++i) first.push_back(::operator new(size));
    const std::vector<void*> freed = first;
    for (void* block : first) ::operator delete(block);
    std::vector<void*> second;
    for (int i = 0; i < 100; ++i) second.push_back(::operator new(size));
    // Sorted because the order in which freed blocks come back does not matter, only that they are
    // the same ones.
    std::ranges::sort(second);
    std::vector<void*> sorted = freed;
    std::ranges::sort(sorted);
    EXPECT_EQ(second, sorted) << size;
    for (void* block : second) ::operator delete(block);
  }
}

TEST(SmallBlocks, ThreadsTakingAndGivingAtOnceNeverShareABlock) {
  std::vector<std::thread> threads;
  // Ints rather than bools, because vector<bool> packs its elements into shared words and threads
  // writing neighbouring ones would race.
  std::vector<int> intact(4, 1);
  for (size_t thread = 0; thread < intact.size(); ++thread) {
    threads.emplace_back([&, thread] {
      std::deque<Marked> held;
      for (int round = 0; round < 20000; ++round) {
        // Sizes run from 16 to 315. The mark differs by thread, so a block shared between threads
        // shows.
        held.emplace_back(16 + round % 300, 16, static_cast<uint8_t>(thread + 1));
        // Two blocks stay for every three taken, and the one just added guarantees that there is a
        // front.
        if (round % 3 == 0) {
          intact[thread] = intact[thread] && held.front().IsIntact();
          held.pop_front();
        }
        if (held.size() > 500) held.clear();
      }
      for (const Marked& block : held) intact[thread] = intact[thread] && block.IsIntact();
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (size_t thread = 0; thread < intact.size(); ++thread) EXPECT_TRUE(intact[thread]) << thread;
}

}  // namespace
