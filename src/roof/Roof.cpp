/*
 * Turns a mark number into its pair of technical requirements and finds the checked pen box.
 */
#include "roof/Roof.h"

namespace vlq {

std::pair<int, int> markPair(int mark) {
  int first = 1;
  // Level d holds 20 − d marks; e.g. mark 20 is past level 1's 19, so d = 2 and i = 1: (1, 3). A
  // mark beyond 190 gives (0, 0).
  for (int d = 1; d <= 19; ++d) {
    const int count = 20 - d;
    if (mark < first + count) {
      const int i = mark - first + 1;
      return {i, i + d};
    }
    first += count;
  }
  return {0, 0};
}

int Roof::checkedPen() const {
  for (int box = 1; box <= 3; ++box)
    if (pens_[box]) return box;
  return 0;
}

}  // namespace vlq
