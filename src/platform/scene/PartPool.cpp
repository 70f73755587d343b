#include "platform/scene/PartPool.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
/// Each run holds blocks of one size, so that an animal's objects lie beside each other and its
/// components beside each other.
constexpr size_t kRun = size_t{64} << 10;
/// Sizes go by 16 bytes up to this; the largest components are a little under it. Larger blocks are rare
/// enough to come from the general allocator.
constexpr size_t kLargest = 4096;
constexpr size_t kStep = 16;
constexpr size_t kSizeCount = kLargest / kStep + 1;
/// A part may ask for no stricter alignment than a cache line. The chunk and every size are multiples of
/// the alignment that a block is rounded to, so every block keeps it.
constexpr size_t kStrictest = 64;

struct FreeBlock {
  FreeBlock* next;
};

struct Size {
  FreeBlock* free = nullptr;
  /// What is left of the run being cut.
  char* next = nullptr;
  char* end = nullptr;
};

/// Constant-initialized: parts may be made before `main` and destroyed after it.
struct Pool {
  std::array<Size, kSizeCount> sizes{};
  /// What is left of the chunk that runs are being cut from.
  char* unused = nullptr;
  char* chunkEnd = nullptr;
};

constinit Pool pool;

size_t Rounded(size_t bytes, size_t alignment) {
  const size_t unit = std::max(alignment, kStep);
  return (std::max<size_t>(bytes, 1) + unit - 1) / unit * unit;
}

bool FitsPool(size_t rounded, size_t alignment) {
  return PartPool::kOn && alignment <= kStrictest && rounded <= kLargest;
}

/// A chunk on a huge page's boundary, or null when the kernel has no more address space to give.
char* NewChunk() {
  // Twice the size, so that a boundary lies inside; the rest goes back at once.
  void* space = mmap(nullptr, 2 * kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (space == MAP_FAILED) return nullptr;
  auto* const start = static_cast<char*>(space);
  const size_t lead = (kHugePage - reinterpret_cast<uintptr_t>(start) % kHugePage) % kHugePage;
  if (lead > 0) munmap(start, lead);
  munmap(start + lead + kHugePage, kHugePage - lead);
  char* const chunk = start + lead;
  // A kernel that offers no huge pages hands out ordinary ones.
  madvise(chunk, kHugePage, MADV_HUGEPAGE);
  return chunk;
}

char* NewRun() {
  if (pool.unused == pool.chunkEnd) {
    char* chunk = NewChunk();
    if (!chunk) return nullptr;
    pool.unused = chunk;
    pool.chunkEnd = chunk + kHugePage;
  }
  char* run = pool.unused;
  pool.unused += kRun;
  return run;
}

void* TakeSmall(size_t rounded) {
  Size& size = pool.sizes[rounded / kStep];
  if (FreeBlock* block = size.free) {
    size.free = block->next;
    return block;
  }
  if (size.end - size.next < static_cast<ptrdiff_t>(rounded)) {
    char* run = NewRun();
    if (!run) throw std::bad_alloc();
    size.next = run;
    size.end = run + kRun / rounded * rounded;
  }
  void* block = size.next;
  size.next += rounded;
  return block;
}

}  // namespace

void* PartPool::Take(size_t bytes, std::align_val_t alignment) {
  const auto align = static_cast<size_t>(alignment);
  const size_t rounded = Rounded(bytes, align);
  if (FitsPool(rounded, align)) return TakeSmall(rounded);
  return ::operator new(bytes, alignment);
}

void PartPool::Give(void* block, size_t bytes, std::align_val_t alignment) noexcept {
  if (!block) return;
  const auto align = static_cast<size_t>(alignment);
  const size_t rounded = Rounded(bytes, align);
  if (!FitsPool(rounded, align)) {
    ::operator delete(block, alignment);
    return;
  }
  Size& size = pool.sizes[rounded / kStep];
  size.free = new (block) FreeBlock{size.free};
}
