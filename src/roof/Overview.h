#pragma once
// Analysis > Preview all correlations and Edit > Clear correlations.

#include <string>

namespace vlq {

class Workbench;

// The All correlations window. The workbench keeps only whether it is open
// (`open`); what it lists is read from the roof and the names whenever it is
// shown (correlationOverview), so an undo on the roof shows in it at once.
struct CorrelationOverview {
  bool open = false;
  std::string title;
  std::string positiveHeading;
  std::string negativeHeading;
  std::string note;
  std::string positiveList;
  std::string negativeList;
};

// What the window shows now.
CorrelationOverview correlationOverview(const Workbench& bench);

void ShowAllCorrelations(Workbench& bench);
void CloseAllCorrelationsIfOpen(Workbench& bench);
// Asks first; every mark to none as one undo step.
void ClearCorrelations(Workbench& bench);

}  // namespace vlq
