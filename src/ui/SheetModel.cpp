#include "ui/SheetModel.h"

#include <QBrush>
#include <algorithm>

#include "sheet/FigureSizes.h"
#include "ui/Fonts.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

namespace {

Qt::Alignment toQtAlignment(Align align) {
  switch (align) {
    case Align::Centre:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

SheetModel::SheetModel(Sheet& sheet, QObject* parent) : QAbstractTableModel(parent), sheet_(sheet) {
  sheet_.setListener([this](const Sheet::ChangeSet& changes) { onSheetChanged(changes); });
}

SheetModel::~SheetModel() { sheet_.setListener(nullptr); }

const QFont& SheetModel::fontOf(int row, int column) const {
  const CellLook& look = sheet_.cell(row, column).look;
  const auto key = std::make_tuple(look.face, look.height, look.style);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  // The application's font keeps the glyphs of the texts behind its face.
  QFont font;
  if (!look.face.empty()) setFace(font, toQt(look.face));
  // Heights are pixels, so the sheet looks the same whatever the screen's dpi.
  font.setPixelSize(std::max(1, qRound((look.height > 0 ? look.height : kDefaultPixelSize) * fontScale_)));
  font.setBold(look.style & kBold);
  font.setItalic(look.style & kItalic);
  font.setUnderline(look.style & kUnderline);
  font.setStrikeOut(look.style & kStrikeOut);
  return fonts_.emplace(key, font).first->second;
}

void SheetModel::setFontScale(double scale) {
  if (scale == fontScale_) return;
  fontScale_ = scale;
  fonts_.clear();
}

bool SheetModel::holds(const QModelIndex& index) const {
  return index.isValid() && index.model() == this && Sheet::valid(index.row(), index.column());
}

int SheetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Sheet::kRows; }

int SheetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Sheet::kColumns; }

QVariant SheetModel::data(const QModelIndex& index, int role) const {
  if (!holds(index)) return {};
  const int r = index.row();
  const int c = index.column();
  const Cell& cell = sheet_.cell(r, c);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
      // Whole, also where the grid cuts a long name with "…".
      return toQt(cell.text);
    case Qt::ToolTipRole:
      // A name the grid may cut; the view shows it only when it does.
      if (cell.text.empty() || cellTextKind(r, c) != CellTextKind::Name) return {};
      return toQt(cell.text);
    case Qt::BackgroundRole:
      return QBrush(toQColor(cell.look.background));
    case Qt::ForegroundRole:
      return QBrush(toQColor(cell.look.foreground));
    case Qt::FontRole:
      return fontOf(r, c);
    case Qt::TextAlignmentRole:
      return static_cast<int>(toQtAlignment(cell.look.align));
    case kWrapRole:
      return cell.look.wrap;
    default:
      return {};
  }
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole) return false;
  if (!holds(index)) return false;
  const int r = index.row();
  const int c = index.column();
  if (sheet_.isReadOnly(r, c)) return false;
  // The sheet announces a real change through the listener (dataChanged),
  // together with what the edit cycle changes: one notice for the edit.
  Sheet::Batch batch(sheet_);
  sheet_.setText(r, c, fromQt(value.toString()));
  // Emitted even for an unchanged text: the edit cycle runs after every edit.
  emit cellEdited(r, c);
  return true;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
  if (!holds(index)) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  if (!sheet_.isReadOnly(index.row(), index.column())) flags |= Qt::ItemIsEditable;
  return flags;
}

void SheetModel::onSheetChanged(const Sheet::ChangeSet& changes) {
  // Spans and widths first, so that the repaint below already uses them.
  if (changes.layout) emit sheetLayoutChanged();
  // One notice per run of changed cells in a row: a recalculation touches a
  // few scattered columns, and the view then repaints only those cells.
  const Block& b = changes.bounds;
  for (int r = b.top; r <= b.bottom; ++r) {
    for (int c = b.left; c <= b.right; ++c) {
      if (!changes.contains(r, c)) continue;
      int last = c;
      while (last < b.right && changes.contains(r, last + 1)) ++last;
      emit dataChanged(index(r, c), index(r, last));
      c = last;
    }
  }
  emit sheetChangeShown();
}

}  // namespace vlq::ui
