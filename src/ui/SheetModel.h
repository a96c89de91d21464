#pragma once
// The Qt table model over the sheet. It copies nothing: every role is read
// from the vlq::Sheet when asked, and the sheet's change sets arrive as one
// dataChanged each.

#include <QAbstractTableModel>
#include <QFont>
#include <QString>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "sheet/Sheet.h"

namespace vlq::ui {

class SheetModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // bool: the cell is drawn word-wrapped, line by line.
  static constexpr int kWrapRole = Qt::UserRole + 1;
  static constexpr int kDefaultPixelSize = 13;

  // The model becomes the sheet's listener; the sheet must outlive it.
  explicit SheetModel(Sheet& sheet, QObject* parent = nullptr);
  ~SheetModel() override;

  Sheet& sheet() { return sheet_; }
  const Sheet& sheet() const { return sheet_; }

  // The cell's font, the application's face where the cell names none; the
  // few distinct fonts of a sheet are built once.
  const QFont& fontOf(int row, int column) const;
  // What the cells' font heights are multiplied by (the layout's font scale);
  // the view lays itself out again after a change.
  void setFontScale(double scale);
  double fontScale() const { return fontScale_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  // The in-place editor stored a text in (row, column); the sheet already holds it.
  void cellEdited(int row, int column);
  // Merges or column widths changed: views re-apply spans and widths.
  void sheetLayoutChanged();
  // After the dataChanged notices of one change of the sheet: what depends on
  // several cells (the size a column's figures share) is worked out once.
  void sheetChangeShown();

 private:
  bool holds(const QModelIndex& index) const;
  void onSheetChanged(const Sheet::ChangeSet& changes);

  Sheet& sheet_;
  mutable std::map<std::tuple<std::string, int, std::uint8_t>, QFont> fonts_;
  double fontScale_ = 1.0;
};

}  // namespace vlq::ui
