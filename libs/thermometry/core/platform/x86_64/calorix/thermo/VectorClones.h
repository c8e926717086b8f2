#pragma once

// Marks a hot loop for a second, AVX2 copy that the loader picks on processors which have it. The
// loops are integer or plain single and double arithmetic without contraction, so both copies give
// the same bits.
#define CALORIX_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
