#pragma once
// Output > Report and Print: the document's report painted page by page onto
// a PDF writer or a printer. The content comes from report/ReportContent;
// this draws it.

#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;

namespace vlq {
class Workbench;
}

namespace vlq::ui {

// Every page of the report, in the workbench's language, on a device that
// has been set up (page size, orientation) and not yet painted on. False when
// the device cannot be painted on (a file or printer that did not open).
bool paintReport(const Workbench& bench, QPagedPaintDevice& device);

// The report as a landscape A4 PDF at `path` (a name from pathToQt), written
// through a temporary file as a project is. False when the file cannot be
// written; `error` then tells why (see fileErrorText).
bool writeReportPdf(const Workbench& bench, const QString& path, int* error = nullptr);

// One text of the house on the report's first page, in the house's own
// pixels: figures at the size their group shares, long names cut with "…",
// captions made smaller until they fit, measured on `device`.
struct HouseText {
  int row = 0;
  int column = 0;
  QString text;
  QFont font;
  QRectF area;  // where the text goes in its cell
  bool wrapped = false;
};
std::vector<HouseText> houseTexts(const Workbench& bench, QPaintDevice* device);

}  // namespace vlq::ui
