#pragma once
// The main window's sheet as a user types into it: the view reports that the
// in-place editor opens on the cell, and the editor's text reaches the model.

#include <QAbstractItemModel>
#include <QString>

#include "ui/MainWindow.h"
#include "ui/SheetView.h"

namespace vlq::test {

inline void typeInCell(ui::MainWindow& window, int row, int column, const QString& text) {
  ui::SheetView& view = window.sheetView();
  emit view.editingStarted(row, column);
  view.model()->setData(view.model()->index(row, column), text);
}

// The text the sheet shows in (row, column).
inline QString shownText(ui::MainWindow& window, int row, int column) {
  const QAbstractItemModel* model = window.sheetView().model();
  return model->data(model->index(row, column)).toString();
}

}  // namespace vlq::test
