#pragma once
// Analysis > Preview all correlations and Edit > Clear correlations.

#include <string>

namespace vlq {

class Workbench;

// What the All correlations window shows; `open` is whether it exists.
struct CorrelationOverview {
  bool open = false;
  std::string title;
  std::string positiveHeading;
  std::string negativeHeading;
  std::string note;
  std::string positiveList;
  std::string negativeList;
};

void ShowAllCorrelations(Workbench& bench);
void CloseAllCorrelationsIfOpen(Workbench& bench);
void ClearCorrelations(Workbench& bench);

}  // namespace vlq
