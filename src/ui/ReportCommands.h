#pragma once
// Output > Report and Output > Print: the report written to a PDF file or
// sent through the print dialog.

class QPrinter;

namespace vlq {
class Workbench;
}

namespace vlq::ui {

// Asks for the PDF file (the document's name with ".pdf") and writes the
// report there, then offers to open it; a file that cannot be written is
// reported. Inputs that break a rule, and the document's own file, are refused.
void reportToPdf(Workbench& bench);
// The print dialog, then the report on the chosen printer; a printer that
// cannot be opened is reported. Inputs that break a rule are refused first.
void printReport(Workbench& bench);
// Landscape, and the job named after the document's file.
void setUpPrinter(QPrinter& printer, const Workbench& bench);

}  // namespace vlq::ui
