#include "editing/RangeCommands.h"

#include "app/Workbench.h"
#include "editing/EditCycle.h"

namespace vlq {

void onSelectionChanged(Workbench& bench, Block range) { bench.selection = range; }
void selectInputArea(Workbench&) {}
void clearSelection(Workbench& bench) { onDeleteKey(bench); }
void copySelection(Workbench&) {}
void cutSelection(Workbench&) {}
void pasteClipboard(Workbench&) {}

}  // namespace vlq
