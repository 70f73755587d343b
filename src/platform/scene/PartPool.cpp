#include "platform/scene/PartPool.h"

#include <pthread.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Checks.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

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

/// A build with checks stops the program when a part is made or freed on another thread than the first
/// that did, the game's. It does not log: the log, like the pool, takes no lock, and the pool may already
/// be torn.
void CheckThread() {
  if constexpr (kChecks) {
    // Plain `pthread_t`, as a `std::thread::id` cannot be constant-initialized.
    static constinit std::atomic<pthread_t> owner{0};
    const pthread_t self = pthread_self();
    pthread_t first = owner.load(std::memory_order_relaxed);
    if (first == 0 && owner.compare_exchange_strong(first, self)) return;
    if (pthread_equal(first, self)) return;
    std::fputs("engine error: a scene object or component was made or freed off the game's thread\n", stderr);
    std::abort();
  }
}

/// Under the address sanitizer, a block that nobody holds may not be touched: the memory of a chunk is
/// poisoned until a block of it is handed out, and a block again once it is given back. Only the bytes asked
/// for are opened, so the sanitizer also sees a part run past its end.
void Close([[maybe_unused]] void* memory, [[maybe_unused]] size_t bytes) {
#ifdef __SANITIZE_ADDRESS__
  ASAN_POISON_MEMORY_REGION(memory, bytes);
#endif
}

void Open([[maybe_unused]] void* memory, [[maybe_unused]] size_t bytes) {
#ifdef __SANITIZE_ADDRESS__
  ASAN_UNPOISON_MEMORY_REGION(memory, bytes);
#endif
}

/// The leak checker looks for pointers only in memory it knows; parts on the pool hold the only pointers to
/// their names, lists and the like.
void ShowToLeakChecker([[maybe_unused]] char* chunk) {
#ifdef __SANITIZE_ADDRESS__
  __lsan_register_root_region(chunk, kHugePage);
#endif
}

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
  Close(chunk, kHugePage);
  ShowToLeakChecker(chunk);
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

void* TakeSmall(size_t bytes, size_t rounded) {
  Size& size = pool.sizes[rounded / kStep];
  if (FreeBlock* block = size.free) {
    Open(block, sizeof(FreeBlock));
    size.free = block->next;
    Close(block, rounded);
    Open(block, bytes);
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
  Open(block, bytes);
  return block;
}

}  // namespace

void* PartPool::Take(size_t bytes, std::align_val_t alignment) {
  CheckThread();
  const auto align = static_cast<size_t>(alignment);
  const size_t rounded = Rounded(bytes, align);
  if (FitsPool(rounded, align)) return TakeSmall(bytes, rounded);
  return ::operator new(bytes, alignment);
}

void PartPool::Give(void* block, size_t bytes, std::align_val_t alignment) noexcept {
  if (!block) return;
  CheckThread();
  const auto align = static_cast<size_t>(alignment);
  const size_t rounded = Rounded(bytes, align);
  if (!FitsPool(rounded, align)) {
    ::operator delete(block, alignment);
    return;
  }
  Size& size = pool.sizes[rounded / kStep];
  Open(block, sizeof(FreeBlock));
  size.free = new (block) FreeBlock{size.free};
  Close(block, rounded);
}
