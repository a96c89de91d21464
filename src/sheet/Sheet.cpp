/*
 * Stores the grid's cells, merged blocks and column widths, and reports visible changes to a
 * single listener. Each setter changes a cell only when the value differs, then calls touch. touch
 * marks the cell in the pending change set and widens its bounding block; when batchDepth_ is zero
 * it flushes at once and the listener receives the set. merge keeps merges_ and the per-cell index
 * mergeOf_ in step, and spanAt and wholeBlocks read both. Number cells also remember the double
 * they were written from, so writing the same value again costs nothing.
 */
#include "sheet/Sheet.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "sheet/Number.h"

namespace vlq {

// Every column starts one unit wide, and clear restores the same width.
Sheet::Sheet() : cells_(kCells) { columnUnits_.fill(1); }

void Sheet::setText(int r, int c, std::string_view text) {
  Cell& cell = cells_[index(r, c)];
  // Reset even when the text is unchanged, because the cell no longer stands for a written double.
  cell.holdsWritten = false;
  if (cell.text == text) return;
  cell.text.assign(text);
  touch(r, c);
}

void Sheet::setNumber(int r, int c, double value) {
  Cell& cell = cells_[index(r, c)];
  // Bitwise comparison: the same double written again is skipped, while 0.0 and -0.0 count as
  // different values.
  if (cell.holdsWritten && std::memcmp(&cell.written, &value, sizeof value) == 0) return;
  // setText clears holdsWritten, so the number fields must be set after this call.
  setText(r, c, writeNumber(value));
  cell.holdsWritten = true;
  cell.written = value;
  // Keeps the value the stored text reads back as. It can differ from written beyond 13
  // significant digits.
  cell.readBack = readNumber(cell.text);
}

Block Sheet::clip(Block b) {
  b.top = std::max(b.top, 0);
  b.left = std::max(b.left, 0);
  b.bottom = std::min(b.bottom, kRows - 1);
  b.right = std::min(b.right, kColumns - 1);
  return b;
}

template <typename F>
void Sheet::forBlock(Block b, F&& apply) {
  b = clip(b);
  for (int r = b.top; r <= b.bottom; ++r) {
    for (int c = b.left; c <= b.right; ++c) {
      Cell& cell = cells_[index(r, c)];
      // Only cells whose value really changed are touched. In the setters, std::exchange returns
      // the old value for this comparison.
      if (apply(cell)) touch(r, c);
    }
  }
}

void Sheet::setBackground(Block b, Rgb colour) {
  forBlock(b, [&](Cell& cell) { return std::exchange(cell.look.background, colour) != colour; });
}
void Sheet::setForeground(Block b, Rgb colour) {
  forBlock(b, [&](Cell& cell) { return std::exchange(cell.look.foreground, colour) != colour; });
}
void Sheet::setFontFace(Block b, std::string_view face) {
  forBlock(b, [&](Cell& cell) {
    if (cell.look.face == face) return false;
    cell.look.face.assign(face);
    return true;
  });
}
void Sheet::setFontHeight(Block b, int height) {
  forBlock(b, [&](Cell& cell) { return std::exchange(cell.look.height, height) != height; });
}
void Sheet::setFontStyle(Block b, std::uint8_t style) {
  forBlock(b, [&](Cell& cell) { return std::exchange(cell.look.style, style) != style; });
}
void Sheet::setAlign(Block b, Align align) {
  forBlock(b, [&](Cell& cell) { return std::exchange(cell.look.align, align) != align; });
}
void Sheet::setWrap(Block b, bool wrap) {
  forBlock(b, [&](Cell& cell) { return std::exchange(cell.look.wrap, wrap) != wrap; });
}
void Sheet::setReadOnly(Block b, bool readOnly) {
  forBlock(b, [&](Cell& cell) { return std::exchange(cell.readOnly, readOnly) != readOnly; });
}

void Sheet::setCellColours(int r, int c, Rgb background, Rgb foreground) {
  CellLook& look = cells_[index(r, c)].look;
  if (look.background == background && look.foreground == foreground) return;
  look.background = background;
  look.foreground = foreground;
  touch(r, c);
}

void Sheet::merge(Block b) {
  b = clip(b);
  // A single cell is not a merge, and it leaves existing merges untouched.
  if (b.top == b.bottom && b.left == b.right) return;
  // A new block replaces any block it overlaps, as a grid's merge does.
  std::erase_if(merges_, [&](const Block& m) {
    return !(m.right < b.left || m.left > b.right || m.bottom < b.top || m.top > b.bottom);
  });
  merges_.push_back(b);
  // Erasing shifts the positions in merges_, so the index is rebuilt. Each cell stores its merge's
  // position plus one, and 0 means unmerged.
  mergeOf_.fill(0);
  for (std::size_t i = 0; i < merges_.size(); ++i) {
    const Block& m = merges_[i];
    for (int r = m.top; r <= m.bottom; ++r)
      for (int c = m.left; c <= m.right; ++c) mergeOf_[index(r, c)] = static_cast<std::int16_t>(i + 1);
  }
  for (int r = b.top; r <= b.bottom; ++r)
    for (int c = b.left; c <= b.right; ++c) touch(r, c);
  pending_.layout = true;
}

Block Sheet::spanAt(int r, int c) const {
  const int m = mergeOf_[index(r, c)];
  if (m == 0) return Block{r, c, r, c};
  return merges_[m - 1];
}

Block Sheet::wholeBlocks(Block range) const {
  // Repeats until stable, because a widened range can meet merges it missed before. For example,
  // cell (5,10) meeting merge (5,9)-(6,11) becomes that merge, and then any merge touching row 6
  // joins too.
  for (bool grown = true; grown;) {
    grown = false;
    for (const Block& b : merges_) {
      const bool meets =
          b.top <= range.bottom && b.bottom >= range.top && b.left <= range.right && b.right >= range.left;
      if (!meets) continue;
      const Block wider{std::min(range.top, b.top), std::min(range.left, b.left), std::max(range.bottom, b.bottom),
                        std::max(range.right, b.right)};
      if (wider != range) {
        range = wider;
        grown = true;
      }
    }
  }
  return range;
}

void Sheet::setColumnUnits(int c, int units) {
  if (columnUnits_[c] == units) return;
  columnUnits_[c] = units;
  pending_.layout = true;
  // Touching the column's top cell gives this change a cell and bounds for the listener.
  touch(0, c);
}

void Sheet::clear() {
  Batch batch(*this);
  for (auto& cell : cells_) cell = Cell{};
  merges_.clear();
  mergeOf_.fill(0);
  columnUnits_.fill(1);
  // Set directly rather than through touch, marking every cell and the whole grid in one step.
  pending_.cells.set();
  pending_.bounds = Block{0, 0, kRows - 1, kColumns - 1};
  pending_.layout = true;
  anyPending_ = true;
}

void Sheet::touch(int r, int c) {
  pending_.cells.set(index(r, c));
  if (!anyPending_) {
    // The first pending cell starts the bounds, and later cells only widen them.
    pending_.bounds = Block{r, c, r, c};
    anyPending_ = true;
  } else {
    Block& b = pending_.bounds;
    b.top = std::min(b.top, r);
    b.left = std::min(b.left, c);
    b.bottom = std::max(b.bottom, r);
    b.right = std::max(b.right, c);
  }
  if (batchDepth_ == 0) flush();
}

void Sheet::flush() {
  if (!anyPending_) return;
  ChangeSet changes = pending_;
  // Reset before the listener runs, so any changes the listener makes go into a fresh set instead
  // of being wiped.
  pending_ = ChangeSet{};
  anyPending_ = false;
  if (listener_) listener_(changes);
}

}  // namespace vlq
