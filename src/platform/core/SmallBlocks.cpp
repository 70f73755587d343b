// The program's own `new` and `delete` for small blocks, on memory that may be backed by huge pages.
//
// A frame of the hunt reads a little from each of many small objects: an animal's scene objects, its
// components and the lists inside them. From the general allocator these lie on so many 4 KiB pages that a
// thousand animals overflow the processor's cache of page translations, and the frame spends much of its
// time looking pages up (twice over in a virtual machine). So every small block comes from one stretch of
// address space that asks the kernel for 2 MiB pages, in runs of 64 KiB that each hold blocks of one size.
// A freed block goes back to its size and is handed out again before any new memory is used; memory is never
// given back. Blocks of a size are handed out in the order asked for, so the parts of an animal lie close.
//
// Large blocks, and those aligned more strictly than a cache line, come from the general allocator. Under
// the sanitizers this file gives way to theirs, which must see every block to check it.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
/// Address space only: a page becomes memory when it is first written.
constexpr size_t kReserved = size_t{64} << 30;
constexpr size_t kRun = size_t{64} << 10;
constexpr size_t kRuns = kReserved / kRun;
/// Sizes go by 16 bytes up to this. A frame's objects are all smaller; larger blocks are mostly geometry
/// and pictures, which the general allocator can give back to the system when a level is left.
constexpr size_t kLargest = 1024;
constexpr size_t kStep = 16;
constexpr size_t kSizeCount = kLargest / kStep + 1;
/// Every block of a run is aligned to this at least, as run and size are.
constexpr size_t kSurestAlignment = 64;

struct FreeBlock {
  FreeBlock* next;
};

struct Size {
  FreeBlock* free = nullptr;
  /// What is left of the run being carved.
  char* next = nullptr;
  char* end = nullptr;
};

/// Constant-initialized, as blocks are asked for before `main` and after it.
struct Blocks {
  std::mutex lock;
  bool tried = false;
  /// Set once, and read without the lock by every `delete`.
  std::atomic<char*> base = nullptr;
  /// Where the unused address space starts, and where the memory made writable so far ends.
  char* unused = nullptr;
  char* writable = nullptr;
  std::array<Size, kSizeCount> sizes{};
  /// The size of each run's blocks, by its index.
  std::array<uint8_t, kRuns> runSizes{};
};

constinit Blocks blocks;

size_t SizeIndex(size_t bytes) { return (bytes + kStep - 1) / kStep; }

bool Reserve() {
  blocks.tried = true;
  void* space =
      mmap(nullptr, kReserved + kHugePage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (space == MAP_FAILED) return false;
  // Up to the next huge page's boundary.
  const uintptr_t start = reinterpret_cast<uintptr_t>(space);
  char* const base = static_cast<char*>(space) + ((kHugePage - start % kHugePage) % kHugePage);
  // A kernel that offers no huge pages still hands out ordinary ones.
  madvise(base, kReserved, MADV_HUGEPAGE);
  blocks.unused = blocks.writable = base;
  blocks.base = base;
  return true;
}

/// A fresh run for blocks of size `index`, or null once the space is used up or cannot be had.
char* NewRun(size_t index) {
  if (!blocks.tried && !Reserve()) return nullptr;
  char* const base = blocks.base;
  if (!base || blocks.unused == base + kReserved) return nullptr;
  if (blocks.unused == blocks.writable) {
    if (mprotect(blocks.writable, kHugePage, PROT_READ | PROT_WRITE) != 0) return nullptr;
    blocks.writable += kHugePage;
  }
  char* run = blocks.unused;
  blocks.unused += kRun;
  blocks.runSizes[(run - base) / kRun] = static_cast<uint8_t>(index);
  return run;
}

void* TakeSmall(size_t index) {
  const std::scoped_lock hold(blocks.lock);
  Size& size = blocks.sizes[index];
  if (FreeBlock* block = size.free) {
    size.free = block->next;
    return block;
  }
  const size_t bytes = index * kStep;
  if (size.end - size.next < static_cast<ptrdiff_t>(bytes)) {
    char* run = NewRun(index);
    if (!run) return nullptr;
    size.next = run;
    size.end = run + kRun / bytes * bytes;
  }
  void* block = size.next;
  size.next += bytes;
  return block;
}

bool IsSmall(const void* block) {
  const char* const base = blocks.base;
  const auto* place = static_cast<const char*>(block);
  return base && place >= base && place < base + kReserved;
}

void* Take(size_t bytes, size_t alignment) {
  // A size that is a multiple of the alignment puts every block of its runs on that alignment, and the
  // general allocator wants the same of an aligned block.
  const size_t rounded = (std::max<size_t>(bytes, 1) + alignment - 1) / alignment * alignment;
  if (alignment <= kSurestAlignment && rounded <= kLargest) {
    if (void* block = TakeSmall(SizeIndex(rounded))) return block;
  }
  if (alignment <= alignof(std::max_align_t)) return std::malloc(rounded);
  return std::aligned_alloc(alignment, rounded);
}

void* TakeOrThrow(size_t bytes, size_t alignment) {
  void* block = Take(bytes, alignment);
  if (!block) throw std::bad_alloc();
  return block;
}

void Give(void* block) {
  if (!block) return;
  if (!IsSmall(block)) {
    std::free(block);
    return;
  }
  const std::scoped_lock hold(blocks.lock);
  Size& size = blocks.sizes[blocks.runSizes[(static_cast<char*>(block) - blocks.base) / kRun]];
  size.free = new (block) FreeBlock{size.free};
}

constexpr size_t kPlain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

}  // namespace

void* operator new(size_t bytes) { return TakeOrThrow(bytes, kPlain); }
void* operator new[](size_t bytes) { return TakeOrThrow(bytes, kPlain); }
void* operator new(size_t bytes, std::align_val_t alignment) {
  return TakeOrThrow(bytes, static_cast<size_t>(alignment));
}
void* operator new[](size_t bytes, std::align_val_t alignment) {
  return TakeOrThrow(bytes, static_cast<size_t>(alignment));
}
void* operator new(size_t bytes, const std::nothrow_t&) noexcept { return Take(bytes, kPlain); }
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept { return Take(bytes, kPlain); }
void* operator new(size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Take(bytes, static_cast<size_t>(alignment));
}
void* operator new[](size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Take(bytes, static_cast<size_t>(alignment));
}

void operator delete(void* block) noexcept { Give(block); }
void operator delete[](void* block) noexcept { Give(block); }
void operator delete(void* block, size_t) noexcept { Give(block); }
void operator delete[](void* block, size_t) noexcept { Give(block); }
void operator delete(void* block, std::align_val_t) noexcept { Give(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Give(block); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { Give(block); }
void operator delete[](void* block, size_t, std::align_val_t) noexcept { Give(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Give(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Give(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { Give(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { Give(block); }

#endif
