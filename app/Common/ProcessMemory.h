#pragma once

// Keeps memory the program frees for its next picture instead of handing it back to the system at
// once. A picture's frames are a few MB each; with the allocator's defaults, closing one returned
// them and opening the next faulted every page in again, which cost far more than the reading and
// measuring itself. Call once at start, before the first picture is opened.
void keepFreedMemoryForReuse();
