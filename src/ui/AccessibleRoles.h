#pragma once
// Screen readers learn what a control is from its role. Qt reports widgets of
// the program's own classes as plain containers ("filler"); this gives them
// the roles of what they show: caption labels are labels, the charts charts,
// the roof a group of marks that are pressed like buttons.

namespace vlq::ui {

// Registers the roles once; later calls change nothing.
void installAccessibleRoles();

}  // namespace vlq::ui
