#pragma once
// Help > Example (random): a complete random project as a new, untitled
// document that counts as not modified.

#include "help/ExampleGenerator.h"

namespace vlq {

class Workbench;

// The menu command: the questions of New and Open (a typed memo, then a
// modified document; a cancelled or failed save stops it), then fillExample.
void showExample(Workbench& bench, const RandomDraw& draw);
// Replaces the document by an example drawn with `draw`, names in the
// interface language; the undo history goes with the old document.
void fillExample(Workbench& bench, const RandomDraw& draw);

}  // namespace vlq
