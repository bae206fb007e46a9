// Random draws that come out the same from one seed with every standard
// library: the engine's output is fixed by the standard, the distributions
// and std::shuffle's use of it are not, so the draws are made here.
#pragma once

#include <cstdint>
#include <random>

// SplitMix64: spreads one seed into independent ones (per subject, say).
inline uint64_t mix_seed(uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// The engine of one subject's draw from the run's seed.
inline std::mt19937_64 subject_engine(uint64_t seed, int16_t subject) {
  return std::mt19937_64(mix_seed(seed ^ mix_seed(static_cast<uint64_t>(subject))));
}

// A uniform draw below n (n > 0) by rejection.
inline uint64_t draw_below(std::mt19937_64& engine, uint64_t n) {
  const uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % n;
  uint64_t x = 0;
  do {
    x = engine();
  } while (x >= limit);
  return x % n;
}

// A seed for a run that names none. The report names it for --seed to
// repeat the draw, so it is one --seed takes, short enough to type.
inline uint64_t fresh_seed() {
  return uint64_t{std::random_device{}()} & 0xFFFF'FFFFU;
}
