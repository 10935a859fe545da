/*
 * Replaces global new and delete with malloc and free, counting the calls to new between a start
 * and a stop.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  // malloc(0) may return null, which would throw here, so a zero-size request asks for 1 byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace tavro::test {

void Start_Counting_Allocations() {
  g_allocations = 0;
  g_counting = true;
}

long Stop_Counting_Allocations() {
  g_counting = false;
  return g_allocations;
}

}  // namespace tavro::test
