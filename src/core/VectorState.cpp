#include "core/VectorState.h"

namespace kroma {

void ClearUpperVectorState() {
#if defined(__x86_64__) && defined(__GNUC__)
  // vzeroupper exists only on processors with AVX.
  static const bool hasAvx = __builtin_cpu_supports("avx");
  if (hasAvx) asm volatile("vzeroupper" ::: "memory");
#endif
}

}  // namespace kroma
