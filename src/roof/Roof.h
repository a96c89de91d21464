#pragma once
// The correlation roof: 190 marks, one for each pair of the 20 technical
// requirements, each positive, negative or none; and the three pens.

#include <array>
#include <utility>

namespace vlq {

enum class CorrelationState { None, Positive, Negative };

constexpr int kMarkCount = 190;

// Marks are numbered by distance d = j - i, then by i: 1..19 are the pairs
// (1, 2)..(19, 20), 20 is (1, 3), ..., 190 is (1, 20).
constexpr int MarkIndex(int i, int j) {
  const int d = j - i;
  return 20 * (d - 1) - (d - 1) * d / 2 + i;
}
// The pair (i, j) of mark m.
std::pair<int, int> markPair(int mark);
// The mark's identifier in project files.
constexpr int MarkNumber(int mark) { return mark + 99; }

enum class Pen { Positive = 1, Negative = 2, Clear = 3 };

class Roof {
 public:
  CorrelationState GetState(int mark) const { return states_[mark]; }
  void SetState(int mark, CorrelationState state) { states_[mark] = state; }
  void clearAll() { states_.fill(CorrelationState::None); }

  // Pen boxes 1..3. A click on one (onPenClicked) unchecks the others; a file
  // may check several, and then the first checked one is the pen.
  bool IsChecked(int box) const { return pens_[box]; }
  void SetChecked(int box, bool checked) { pens_[box] = checked; }
  // The checked pen, if any.
  int checkedPen() const;

 private:
  std::array<CorrelationState, kMarkCount + 1> states_{};
  std::array<bool, 4> pens_{};
};

}  // namespace vlq
