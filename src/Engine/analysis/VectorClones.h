#pragma once
// Marks a hot loop to be built twice, for AVX2 and for the baseline, with
// the loader picking one (GNU ifunc). ThreadSanitizer cannot run ifunc
// resolvers, which are called before it has set itself up, so a sanitizer
// build keeps the baseline only.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer) || __has_feature(address_sanitizer)
#define SONVELA_SANITIZED_BUILD 1
#endif
#endif
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__) || defined(SONVELA_SANITIZED_BUILD)
#define SONVELA_VECTOR_CLONES
#else
#define SONVELA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#endif
