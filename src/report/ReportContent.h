#pragma once
// What the report and the table export say, as plain data: which
// requirements are in use, their ranking by relative weight, the roof's
// correlations, the importances by pairwise comparison and the title block. The drawing and the file formats take
// these and add nothing of their own.

#include <optional>
#include <string>
#include <vector>

namespace vlq {

class Workbench;

// A requirement is in use when anything was typed for it.
std::vector<int> usedCustomerRequirements(const Workbench& bench);   // 1..15, in sheet order
std::vector<int> usedTechnicalRequirements(const Workbench& bench);  // 1..20, in sheet order

// Every figure as the sheet shows it.
struct TechnicalRank {
  int rank = 0;
  int number = 0;  // 1..20
  std::string name;
  std::string direction;
  std::string absolute;
  std::string relative;
  std::string ownRating;
  std::string target;
};

struct CustomerRank {
  int rank = 0;
  int number = 0;  // 1..15
  std::string name;
  std::string importance;
  std::string ratio;
  std::string salesPoint;
  std::string absolute;
  std::string relative;
};

// The requirements in use, ranked by the one rule of analysis/Ranking: by
// the absolute weight in full, not the rounded relative one; equal weights
// share a rank and keep their sheet order.
std::vector<TechnicalRank> rankTechnical(const Workbench& bench);
std::vector<CustomerRank> rankCustomers(const Workbench& bench);

// Each correlation as "name * name", in the order of the All correlations window.
struct CorrelationLists {
  std::vector<std::string> positive;
  std::vector<std::string> negative;
};
CorrelationLists correlationLists(const Workbench& bench);

// Importance by pairwise comparison, as the report shows it: the judgements
// among the named customer requirements and what they give.
struct PairwiseReport {
  std::vector<int> numbers;  // the named customer requirements (1..15), in sheet order
  std::vector<std::string> names;
  // cells[a][b]: the judgement of requirement a against requirement b as the
  // file writes it ("3", "1/5"), "1" on the diagonal, empty where not compared.
  std::vector<std::vector<std::string>> cells;
  // Per requirement, filled only when the judgements link every requirement:
  std::vector<std::string> weights;           // three decimals, sum 1
  std::vector<std::string> importances;       // what the comparison gives the importance column
  std::vector<std::string> sheetImportances;  // what the importance column holds now
  // The consistency ratio and, short of every pair, how many were compared;
  // while some requirements are not linked, those still to be compared.
  std::string summary;
};
// Nothing while the document holds no judgements or names fewer than two
// customer requirements.
std::optional<PairwiseReport> pairwiseReport(const Workbench& bench);

// The name shown for rating party k (1..3 competitor A, B, own company;
// 4 the target): its name cell, or a generic name while it has none.
std::string partyName(const Workbench& bench, int k);

// The report's title block: the document's file name ("Untitled.vlq" while it
// has none), the date as year-month-day and the program version.
struct ReportHeader {
  std::string title;
  std::string file;
  std::string date;
  std::string version;
};
ReportHeader reportHeader(const Workbench& bench);

}  // namespace vlq
