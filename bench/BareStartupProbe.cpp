// The yardstick for the editor's start-up: a bare window holding a plain
// 28 x 104 table of the same size, left after its first painted frame.

#include <QGuiApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QTableWidget>

#include "StartupProbe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* table = new QTableWidget(28, 104, &window);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  window.setCentralWidget(table);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  window.setGeometry(screen);
  for (int c = 0; c < 104; ++c) table->setColumnWidth(c, screen.width() / 104);
  for (int r = 0; r < 28; ++r) table->setRowHeight(r, (screen.height() - 250) / 28);
  probe::FirstPaint firstPaint(table->viewport());
  window.show();
  return app.exec();
}
