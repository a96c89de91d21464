// Makes a guide picture of Quick start: the real main window filled with the
// example of a fixed seed, grabbed, with the nine numbered callouts of the
// guide's steps drawn over the areas they name.
//
//   velquor_guide_pictures en|cn output.png
//
// Run by scripts/make-guide-pictures, which gives it a screen of the size
// the picture should have.

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "app/SettingsFile.h"
#include "help/Example.h"
#include "sheet/Regions.h"
#include "ui/CaptionLabelWidget.h"
#include "ui/MainWindow.h"
#include "ui/RoofCanvas.h"
#include "ui/SheetView.h"

using namespace vlq;
using namespace vlq::region;

namespace {

constexpr std::uint32_t kSeed = 2024;

// The window-relative rectangle that covers the cells from (r1, c1) to (r2, c2).
QRect cells(ui::MainWindow& w, int r1, int c1, int r2, int c2) {
  ui::SheetView& view = w.sheetView();
  const QRect first = view.visualRect(view.model()->index(r1, c1));
  const QRect last = view.visualRect(view.model()->index(r2, c2));
  const QRect area = first.united(last);
  return QRect(view.viewport()->mapTo(&w, area.topLeft()), area.size());
}

QRect widgetArea(ui::MainWindow& w, QWidget& widget) { return QRect(widget.mapTo(&w, QPoint(0, 0)), widget.size()); }

enum class Anchor { TopLeft, TopCentre, Centre };

// A red frame around the area and a numbered disc on it, kept inside the picture.
void callout(QPainter& p, const QRect& area, int number, Anchor anchor, const QRect& bounds) {
  const QColor red(200, 30, 30);
  p.setPen(QPen(red, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(area.adjusted(-1, -1, 1, 1));
  constexpr int kRadius = 17;
  QPoint centre = anchor == Anchor::Centre      ? area.center()
                  : anchor == Anchor::TopCentre ? QPoint(area.center().x(), area.top())
                                                : area.topLeft() + QPoint(-kRadius / 2, -kRadius / 2);
  centre.setX(std::clamp(centre.x(), bounds.left() + kRadius + 2, bounds.right() - kRadius - 2));
  centre.setY(std::clamp(centre.y(), bounds.top() + kRadius + 2, bounds.bottom() - kRadius - 2));
  p.setPen(QPen(Qt::white, 3));
  p.setBrush(red);
  p.drawEllipse(centre, kRadius, kRadius);
  QFont font("Liberation Sans");
  font.setPixelSize(24);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(centre - QPoint(kRadius, kRadius), QSize(2 * kRadius, 2 * kRadius)), Qt::AlignCenter,
             QString::number(number));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3 || (QString(argv[1]) != "en" && QString(argv[1]) != "cn")) {
    std::fprintf(stderr, "usage: velquor_guide_pictures en|cn output.png\n");
    return 2;
  }
  QTemporaryDir folder;
  SettingsFile settings(folder.filePath("config.ini").toStdString());
  ui::MainWindow w(settings, Clock::system().tick());
  w.show();
  if (!QTest::qWaitForWindowExposed(&w)) return 1;
  w.run(QString(argv[1]) == "en" ? ui::Command::English : ui::Command::Chinese);
  fillExample(w.workbench(), seededDraw(kSeed));
  QApplication::processEvents();

  QImage picture = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const int firstTech = techColumn(1), lastTech = techColumn(kTechnicalCount);
  // The technical requirements' columns, as wide as the matrix below them.
  const QRect matrix = cells(w, kFirstCustomerRow, firstTech, kLastCustomerRow, lastTech + 2);
  const auto technicalRows = [&](int r1, int r2) {
    const QRect rows = cells(w, r1, firstTech, r2, firstTech);
    return QRect(matrix.left(), rows.top(), matrix.width(), rows.height());
  };
  struct Callout {
    QRect area;
    Anchor anchor;
  };
  // Discs where they cover no other callout's disc.
  const Callout callouts[] = {
      {cells(w, kFirstCustomerRow, kTextColumn, kLastCustomerRow, kTextColumn), Anchor::TopLeft},
      {cells(w, kFirstCustomerRow, kImportanceColumn, kLastCustomerRow, kImportanceColumn), Anchor::TopLeft},
      {cells(w, kFirstCustomerRow, kRatingAColumn, kLastCustomerRow, kTargetColumn), Anchor::TopLeft},
      {cells(w, kFirstCustomerRow, kSalesPointColumn, kLastCustomerRow, kSalesPointColumn), Anchor::TopLeft},
      {widgetArea(w, w.label(2)).united(widgetArea(w, w.label(kTechnicalCount + 1))), Anchor::TopCentre},
      {widgetArea(w, w.roofCanvas()), Anchor::TopLeft},
      {technicalRows(kFirstTechRatingRow, kDesignTargetRow), Anchor::TopLeft},
      {technicalRows(kDirectionRow, kDirectionRow), Anchor::TopLeft},
      {matrix, Anchor::Centre},
  };
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int n = 1; n <= 9; ++n) callout(painter, callouts[n - 1].area, n, callouts[n - 1].anchor, picture.rect());
  painter.end();
  return picture.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
