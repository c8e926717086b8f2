#pragma once

// Processors without a second instruction set to choose at load time: one copy of every loop.
#define CALORIX_VECTOR_CLONES
