// Counts every heap allocation of the process, the graphics driver's
// included, by standing in front of the C library's allocator. Only the
// render benchmark links this.
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "alloc_counter.hpp"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<uint64_t> gCount{0};
std::atomic<uint64_t> gBytes{0};

inline void note(size_t size) {
  gCount.fetch_add(1, std::memory_order_relaxed);
  gBytes.fetch_add(size, std::memory_order_relaxed);
}
}  // namespace

namespace qx::bench {
AllocTotals allocTotals() {
  return AllocTotals{gCount.load(std::memory_order_relaxed), gBytes.load(std::memory_order_relaxed)};
}
}  // namespace qx::bench

extern "C" {

void* malloc(size_t size) {
  note(size);
  return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
  note(count * size);
  return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size) {
  note(size);
  return __libc_realloc(p, size);
}

void free(void* p) { __libc_free(p); }

void* memalign(size_t alignment, size_t size) {
  note(size);
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
  note(size);
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return 22;  // EINVAL
  note(size);
  void* p = __libc_memalign(alignment, size);
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}

void* valloc(size_t size) {
  note(size);
  return __libc_memalign(4096, size);
}

}  // extern "C"
