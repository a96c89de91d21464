#pragma once
// What the grid and the report do with a cell text wider than its cell. A
// figure shrinks with the figures a reader compares it with, so that one
// column never shows "0.02" large beside a small "0.063"; a name the user gave
// keeps its size and is cut with an ellipsis; any other text (the sheet's own
// captions) shrinks alone until it fits. Measuring is the caller's: the rule
// takes a function that tells a text's width at a pixel size.

#include <functional>
#include <string_view>
#include <vector>

#include "sheet/Sheet.h"

namespace vlq {

enum class CellTextKind { Caption, Figure, Name };

// The kind of the text in the block whose top-left cell is (row, column).
CellTextKind cellTextKind(int row, int column);

// The group of figures the block at (row, column) shares its size with, -1
// when it holds no figure. Groups: each figure column of the customer rows
// (importance, the four ratings, ratio, sales point, absolute and relative
// weight: 15 cells each); the technical absolute weights (row 22) and the
// relative weights (row 23) as one row each; the technical ratings of the
// three rating sets (rows 24..26) together; the design targets (row 27); the
// four satisfaction figures; the four evaluation figures; the direction signs;
// and, though no figures, the three lines of the relationship legend.
int figureGroup(int row, int column);
int figureGroupCount();
// The top-left cells of the group's blocks.
const std::vector<CellPos>& figureGroupCells(int group);

struct FigureText {
  std::string_view text;
  double width = 0;  // the room the cell gives it
};
// Width of `text` drawn `pixels` high.
using TextWidth = std::function<double(std::string_view text, int pixels)>;

// The largest size from `preferred` down to `floor` at which every figure
// fits its width: the widest decides and all take its size. Empty texts ask
// for nothing; when even `floor` is too large, `floor`.
int sharedFigureSize(const std::vector<FigureText>& figures, int preferred, int floor, const TextWidth& width);

// As sharedFigureSize, but a group that does not fit at `floor` shrinks on
// below it, down to `last`: a figure cut short ("20.75" for 20.754) misleads,
// a small one only tires the eye.
int wholeFigureSize(const std::vector<FigureText>& figures, int preferred, int floor, int last, const TextWidth& width);

}  // namespace vlq
