// The draw of a practice exam: from each section, up to N distinct questions
// of that subject, chosen uniformly at random, in a random order. The same
// seed and the same bank give the same exam with any standard library.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// candidates[s]: the question numbers of subject s + 1, in bank order.
using SectionCandidates = std::array<std::vector<int16_t>, 4>;

// drawn[s]: subject s + 1's exam questions in exam order; all of them when
// the subject has no more than `per_section`.
SectionCandidates draw_exam(const SectionCandidates& candidates, int per_section, uint64_t seed);
