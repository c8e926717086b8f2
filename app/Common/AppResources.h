#pragma once

// Registers the program's compiled-in resources (edition file, translations, palettes). The resources live in
// a static library, so nothing registers them unless this is called; it is cheap and idempotent, and
// every reader of ":/" calls it first.
void initAppResources();
