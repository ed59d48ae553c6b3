// Four doubles side by side for the fast field's vectorised loops, and the attribute that builds
// such a loop for the widest vectors the processor has. Their arithmetic is the scalar arithmetic
// lane by lane, rounded alike.
#pragma once

namespace orvane::potential_detail {

constexpr unsigned kFourLanes = 4;
typedef double Four __attribute__((vector_size(kFourLanes * sizeof(double))));

}  // namespace orvane::potential_detail

// The widest vectors are chosen when the program is loaded. ThreadSanitizer's build takes the
// default: its runtime is not yet started when the loader runs the choice. Values in vectors only
// pass between such functions through memory, so no call depends on the vector ABI.
#if defined(__SANITIZE_THREAD__)
#define ORVANE_WIDEST_VECTORS
#else
#define ORVANE_WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#endif
