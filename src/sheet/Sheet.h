#pragma once
// The 28 x 104 cell store: every input and every result of the matrix is the
// text of a cell. The sheet also keeps each cell's look and the merged blocks,
// and announces which cells changed so that a view repaints only those.

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/Colour.h"
#include "sheet/Number.h"

namespace vlq {

enum FontStyle : std::uint8_t { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };
enum class Align : std::uint8_t { Left, Centre, Right };

struct CellLook {
  Rgb background = colour::kWhite;
  Rgb foreground = colour::kBlack;
  std::string face;  // empty: the grid's default face
  int height = 0;    // pixels; 0: the grid's default height
  std::uint8_t style = 0;
  Align align = Align::Left;
  bool wrap = false;
  bool operator==(const CellLook&) const = default;
};

struct Cell {
  std::string text;
  CellLook look;
  bool readOnly = false;
  // When setNumber wrote `text`: the number it formatted, so that a pass that
  // computes the same value again need not format it again, and the number
  // the text reads back as, which later steps of the same pass use.
  bool holdsWritten = false;
  double written = 0;
  double readBack = 0;
};

struct CellPos {
  int row = -1;
  int column = -1;
  bool operator==(const CellPos&) const = default;
};

// Inclusive rectangle of cells.
struct Block {
  int top = 0, left = 0, bottom = 0, right = 0;
  bool contains(int r, int c) const { return r >= top && r <= bottom && c >= left && c <= right; }
  bool operator==(const Block&) const = default;
};

class Sheet {
 public:
  static constexpr int kRows = 28;
  static constexpr int kColumns = 104;
  static constexpr int kCells = kRows * kColumns;

  // Cells that changed since the last notification; `bounds` encloses them.
  struct ChangeSet {
    std::bitset<kCells> cells;
    Block bounds;
    bool layout = false;  // merges or column widths changed
    bool contains(int r, int c) const { return cells.test(r * kColumns + c); }
  };
  using Listener = std::function<void(const ChangeSet&)>;

  Sheet();

  static bool valid(int r, int c) { return r >= 0 && r < kRows && c >= 0 && c < kColumns; }

  const Cell& cell(int r, int c) const { return cells_[index(r, c)]; }
  const std::string& text(int r, int c) const { return cells_[index(r, c)].text; }
  double number(int r, int c) const {
    const Cell& cell = cells_[index(r, c)];
    return cell.holdsWritten ? cell.readBack : readNumber(cell.text);
  }
  void setText(int r, int c, std::string_view text);
  void setNumber(int r, int c, double value);

  // Look by block; a block reaching beyond the grid is clipped to it.
  void setBackground(Block b, Rgb colour);
  void setForeground(Block b, Rgb colour);
  void setFontFace(Block b, std::string_view face);
  void setFontHeight(Block b, int height);
  void setFontStyle(Block b, std::uint8_t style);
  void setAlign(Block b, Align align);
  void setWrap(Block b, bool wrap);
  void setReadOnly(Block b, bool readOnly);
  // One cell's fill and text colour at once (the relationship colouring).
  void setCellColours(int r, int c, Rgb background, Rgb foreground);
  bool isReadOnly(int r, int c) const { return cells_[index(r, c)].readOnly; }

  // A merged block shows the text and look of its top-left cell.
  void merge(Block b);
  const std::vector<Block>& merges() const { return merges_; }
  // The merged block that holds (r, c), or the cell itself.
  Block spanAt(int r, int c) const;
  // `range` grown until no merged block sticks out of it: a range is selected in whole blocks.
  Block wholeBlocks(Block range) const;

  // Column widths in units of w (the uniform start-up column width).
  int columnUnits(int c) const { return columnUnits_[c]; }
  void setColumnUnits(int c, int units);

  // Empties every text and look and removes the merges; widths back to 1 unit.
  void clear();

  // Changes inside a batch are announced once, when the outermost batch ends.
  class Batch {
   public:
    explicit Batch(Sheet& sheet) : sheet_(sheet) { ++sheet_.batchDepth_; }
    ~Batch() {
      if (--sheet_.batchDepth_ == 0) sheet_.flush();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Sheet& sheet_;
  };
  void setListener(Listener listener) { listener_ = std::move(listener); }
  // Announces the pending changes now (e.g. before a modal message box).
  void flush();

 private:
  static int index(int r, int c) { return r * kColumns + c; }
  static Block clip(Block b);
  template <typename F>
  void forBlock(Block b, F&& apply);
  void touch(int r, int c);

  std::vector<Cell> cells_;
  std::vector<Block> merges_;
  std::array<std::int16_t, kCells> mergeOf_{};  // index into merges_ + 1, 0 = none
  std::array<int, kColumns> columnUnits_{};
  ChangeSet pending_;
  bool anyPending_ = false;
  int batchDepth_ = 0;
  Listener listener_;
};

}  // namespace vlq
