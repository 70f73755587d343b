// Memory for scene objects and components, so that the parts of many animals lie on few pages.
//
// A frame reads a little from each of many objects and components. From the general allocator a thousand
// animals' parts lie on so many 4 KiB pages that the processor's cache of page translations overflows, and
// the frame spends its time looking pages up. Objects and components therefore take their memory from
// here: blocks of one size are cut, in the order they are asked for, from runs in chunks that ask the
// kernel for 2 MiB pages, so one animal's parts lie close together. A freed block goes back to its size and
// is handed out again before new memory is cut. The chunks are kept for the next scene, so what the pool
// holds is what the busiest scene so far needed. Nothing else in the program comes from here.
//
// What it buys, measured with `bench animals` against a build with KORVEL_PART_POOL off: about 5 % of an
// animal's time among 1,000 (1.93 against 2.03 us), about 2 % among 100, which is within the readings'
// spread. At a real level's 15 animals that comes to some 1.5 us a frame, less than the frame itself
// varies by from one reading to the next.
//
// Scenes are made and torn down on the game's thread alone, and so the pool takes no lock; a build with
// checks stops the program when a part is made or freed on any other. Under the address sanitizer a block
// that nobody holds is poisoned, so a use after its part was freed is reported as it would be from the
// general allocator. A build with KORVEL_PART_POOL off passes each block straight to the general
// allocator.
#pragma once

#include <cstddef>
#include <new>

class PartPool {
 public:
  /// Whether this build keeps parts on the pool at all.
  static constexpr bool kOn = KORVEL_PART_POOL;

  /// Never null: throws `std::bad_alloc` as `new` does.
  static void* Take(size_t bytes, std::align_val_t alignment);
  /// `bytes` and `alignment` are those that `Take` was given.
  static void Give(void* block, size_t bytes, std::align_val_t alignment) noexcept;
};

/// A part's own `new` and `delete`, for a class to derive from. The size that `delete` is told is the
/// derived class's, through the virtual destructor.
struct FromPartPool {
  static void* operator new(size_t bytes) { return PartPool::Take(bytes, kPlain); }
  static void* operator new(size_t bytes, std::align_val_t alignment) {
    return PartPool::Take(bytes, alignment);
  }
  static void operator delete(void* block, size_t bytes) noexcept { PartPool::Give(block, bytes, kPlain); }
  static void operator delete(void* block, size_t bytes, std::align_val_t alignment) noexcept {
    PartPool::Give(block, bytes, alignment);
  }

 private:
  static constexpr std::align_val_t kPlain{__STDCPP_DEFAULT_NEW_ALIGNMENT__};
};
