/*
 * Runs Output > Report and Output > Print. reportToPdf asks for a PDF path, stops when
 * exportTargetAllowed rejects it, writes the report while the shell shows busy, then announces the
 * file or shows the failure with its error text. printReport sets up a landscape, high-resolution
 * printer, runs the print dialog over the active window and paints the report onto the chosen
 * printer. Both stop at once when inputsAllowExport refuses the inputs.
 */
#include "ui/ReportCommands.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include "app/Workbench.h"
#include "document/DocumentCommands.h"
#include "document/IniFile.h"
#include "report/CsvExport.h"
#include "ui/QtConvert.h"
#include "ui/ReportWriter.h"

namespace vlq::ui {

void reportToPdf(Workbench& bench) {
  if (!inputsAllowExport(bench)) return;
  const std::optional<std::string> chosen =
      bench.shell().askFile(Shell::FileMode::SavePdf, exportFileName(bench, ".pdf"));
  if (!chosen || !exportTargetAllowed(bench, *chosen)) return;
  bench.shell().setBusy(true);
  // Filled in by writeReportPdf on failure, with EIO when painting fails.
  int error = 0;
  const bool written = writeReportPdf(bench, pathToQt(*chosen), &error);
  bench.shell().setBusy(false);
  if (!written) {
    showFileFailure(bench, TextId::ReportFailed, *chosen, fileErrorText(error, bench.language()));
    return;
  }
  announceExport(bench, TextId::ExportWrittenReport, *chosen);
}

void setUpPrinter(QPrinter& printer, const Workbench& bench) {
  printer.setPageOrientation(QPageLayout::Landscape);
  // The name of the print job, and of the file when printing to one: a name,
  // not a path, for the dialog puts it into the home folder.
  printer.setDocName(QFileInfo(toQt(exportFileName(bench, ""))).fileName());
}

void printReport(Workbench& bench) {
  if (!inputsAllowExport(bench)) return;
  QPrinter printer(QPrinter::HighResolution);
  setUpPrinter(printer, bench);
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) return;
  bench.shell().setBusy(true);
  const bool printed = paintReport(bench, printer);
  bench.shell().setBusy(false);
  if (!printed) {
    // A print to a file names that file; otherwise the failure names the printer.
    showFileFailure(bench, TextId::ReportFailed,
                    fromQt(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName()));
  }
}

}  // namespace vlq::ui
