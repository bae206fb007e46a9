#include "study/exam_draw.h"

#include <algorithm>
#include <utility>

#include "study/portable_random.h"

SectionCandidates draw_exam(const SectionCandidates& candidates, int per_section, uint64_t seed) {
  SectionCandidates drawn;
  for (std::size_t s = 0; s < candidates.size(); ++s) {
    std::vector<int16_t> pool = candidates[s];
    const std::size_t take =
        std::min(pool.size(), static_cast<std::size_t>(std::max(0, per_section)));
    // The first `take` steps of a Fisher-Yates shuffle: a uniform sample in a
    // uniform order, without shuffling the rest.
    std::mt19937_64 engine = subject_engine(seed, static_cast<int16_t>(s + 1));
    for (std::size_t i = 0; i < take; ++i) {
      std::swap(pool[i], pool[i + draw_below(engine, pool.size() - i)]);
    }
    pool.resize(take);
    drawn[s] = std::move(pool);
  }
  return drawn;
}
