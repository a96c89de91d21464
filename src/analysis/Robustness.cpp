/*
 * Measures how firmly the technical ranking holds. It first ranks the requirements that have a
 * name or a weight, then ranks them again with strong relationships counted as 5. Seeded trials
 * then redraw every non-zero importance and recompute the weights, counting for each row its
 * top-three hits, a histogram of its ranks and its swaps with higher-ranked rows. Those counts
 * become 5th and 95th percentile ranks and the most frequent swap, which robustnessVerdict and
 * robustnessSection turn into translated text.
 */
#include "analysis/Robustness.h"

#include <algorithm>
#include <cmath>

#include "analysis/Ranking.h"
#include "sheet/Number.h"

namespace vlq {

using namespace region;

double RobustnessRandom::next() {
  // splitmix64: small, fast and the same everywhere, unlike the standard
  // library's distributions.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits scaled by 2^-53 give a multiple of 2^-53 in [0, 1).
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

void perturbImportances(std::array<double, kCustomerCount + 1>& importance, double spread, RobustnessRandom& random) {
  constexpr double kMost = 10.0;
  for (int i = 1; i <= kCustomerCount; ++i) {
    double& value = importance[i];
    // A zero importance is skipped and stays zero in every trial.
    if (isZero(value)) continue;
    // Example: importance 9.5 with spread 1 gives low 8.5 and high 10, so the draw lands in (8.5,
    // 10].
    const double centre = std::clamp(value, 0.0, kMost);
    const double low = std::max(centre - spread, 0.0);
    const double high = std::min(centre + spread, kMost);
    // Counting down from the top keeps the draw in (low, high]: never 0.
    value = high - random.next() * (high - low);
  }
}

std::vector<int> rankOf(const std::array<double, kTechnicalCount + 1>& weights, const std::vector<int>& requirements) {
  std::vector<double> of;
  of.reserve(requirements.size());
  for (int j : requirements) of.push_back(weights[j]);
  std::vector<int> ranks(requirements.size());
  // Each place.index is a position in `of`, which is also a position in `requirements`, so the
  // ranks come back in the order given.
  for (const RankedPlace& place : rankByWeight(of)) ranks[place.index] = place.rank;
  return ranks;
}

namespace {

constexpr int kTop = 3;

// The rank at `position` (1-based) of the trials' ranks in ascending order.
int percentileRank(const std::array<int, kTechnicalCount + 1>& histogram, int position) {
  int seen = 0;
  for (int rank = 1; rank <= kTechnicalCount; ++rank) {
    seen += histogram[rank];
    // Walks the running total of the counts. With 2,000 trials and position 100, it returns the
    // first rank by which 100 trials have been counted.
    if (seen >= position) return rank;
  }
  // Reached only when the histogram holds fewer than `position` counts.
  return kTechnicalCount;
}

MatrixInputs withStrongAsFive(MatrixInputs inputs) {
  for (int i = 1; i <= kCustomerCount; ++i)
    for (int j = 1; j <= kTechnicalCount; ++j)
      if (inputs.relation[i][j] == 9.0) inputs.relation[i][j] = 5.0;
  return inputs;
}

}  // namespace

RankingRobustness analyseRanking(const MatrixInputs& inputs, const std::array<std::string, kTechnicalCount + 1>& names,
                                 const RobustnessOptions& options) {
  RankingRobustness result;
  // A negative trial count is reported as 0, and the trial loop below then runs no trials.
  result.trials = std::max(options.trials, 0);
  const TechnicalWeights now = technicalWeights(inputs);
  std::vector<int> included;
  for (int j = 1; j <= kTechnicalCount; ++j)
    if (!names[j].empty() || !isZero(now.absolute[j])) included.push_back(j);
  if (included.empty()) return result;

  const std::vector<int> otherRanks = rankOf(technicalWeights(withStrongAsFive(inputs)).absolute, included);
  std::vector<double> weights;
  for (int j : included) weights.push_back(now.absolute[j]);
  for (const RankedPlace& place : rankByWeight(weights)) {
    RankingRow row;
    row.requirement = included[place.index];
    row.name = names[row.requirement];
    row.relativeWeight = now.relative[row.requirement];
    row.rank = place.rank;
    // place.index is a position in `included`, as the positions of otherRanks are, so both refer
    // to the same requirement.
    row.rankOtherScale = otherRanks[place.index];
    result.rows.push_back(row);
  }
  for (const RankingRow& row : result.rows)
    if (row.rank <= kTop && row.rankOtherScale != row.rank) result.otherScaleReordersTop = true;

  result.hasWeights = now.anyWeight;
  if (!result.hasWeights || result.trials == 0) return result;

  // From here on in row order.
  const std::size_t n = result.rows.size();
  std::vector<int> order(n);
  for (std::size_t a = 0; a < n; ++a) order[a] = result.rows[a].requirement;
  // histogram[a][r] counts the trials in which row a ranked r. Ranks run 1..n, which lies within
  // the array's 1..20.
  std::vector<std::array<int, kTechnicalCount + 1>> histogram(n, std::array<int, kTechnicalCount + 1>{});
  // swaps[a * n + b] counts the trials in which row b, ranked below the top-three row a now,
  // ranked above it.
  std::vector<int> swaps(n * n, 0);

  RobustnessRandom random(options.seed);
  MatrixInputs trial = inputs;
  for (int t = 0; t < options.trials; ++t) {
    // Only the importances are reset each trial; the relations and the rest of `trial` stay as
    // first copied.
    trial.importance = inputs.importance;
    perturbImportances(trial.importance, options.spread, random);
    const TechnicalWeights w = technicalWeights(trial);
    const std::vector<int> trialRanks = rankOf(w.absolute, order);
    bool kept = true;
    for (std::size_t a = 0; a < n; ++a) {
      const RankingRow& row = result.rows[a];
      ++histogram[a][trialRanks[a]];
      if (trialRanks[a] <= kTop) ++result.rows[a].topThreeCount;
      // A trial keeps the top three only when every row is in or out of it as it is now. With
      // ties, more than three rows can rank 1..3.
      if ((trialRanks[a] <= kTop) != (row.rank <= kTop)) kept = false;
      if (row.rank > kTop) continue;
      for (std::size_t b = a + 1; b < n; ++b)
        if (result.rows[b].rank > row.rank && trialRanks[b] < trialRanks[a]) ++swaps[a * n + b];
    }
    if (kept) ++result.topThreeKept;
  }

  // These are the ceilings of 5 % and 95 % of the trials. With 2,000 trials they are positions 100
  // and 1,900 of the ascending ranks.
  const int low = (5 * options.trials + 99) / 100;
  const int high = (95 * options.trials + 99) / 100;
  for (std::size_t a = 0; a < n; ++a) {
    result.rows[a].rankLow = percentileRank(histogram[a], low);
    result.rows[a].rankHigh = percentileRank(histogram[a], high);
  }
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = a + 1; b < n; ++b)
      if (swaps[a * n + b] > result.swapCount) {
        result.swapCount = swaps[a * n + b];
        result.swapHigher = static_cast<int>(a);
        result.swapLower = static_cast<int>(b);
      }
  return result;
}

namespace {

std::string fill(std::string_view pattern, std::initializer_list<std::string> parts) {
  std::string text(pattern);
  int number = 1;
  for (const std::string& part : parts) {
    const std::string marker = "%" + std::to_string(number++);
    // Only the first occurrence of each marker is replaced, in turn, and a marker absent from the
    // text is skipped.
    const std::size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), part);
  }
  return text;
}

// Whole percent, cut toward zero so that "100" means every trial; a share that
// is there but under 1 % is not shown as none.
std::string percent(int count, int total) {
  if (total <= 0) return "0";
  // Example: 7 of 2,000 trials gives 700 / 2000 = 0, shown as <1, and 1,999 gives 99 rather than
  // 100. The long long keeps count * 100 from overflowing.
  const int whole = static_cast<int>(static_cast<long long>(count) * 100 / total);
  return count > 0 && whole == 0 ? "<1" : std::to_string(whole);
}

}  // namespace

std::string rowName(const RankingRow& row, Language language) {
  if (!row.name.empty()) return row.name;
  return fill(translate(TextId::AccessibleTechnical, language), {std::to_string(row.requirement)});
}

std::string robustnessVerdict(const RankingRobustness& result, Language language) {
  const auto tr = [language](TextId id) { return translate(id, language); };
  if (!result.hasWeights || result.trials == 0) return std::string(tr(TextId::RobustnessNoWeights));
  std::string text = fill(tr(TextId::RobustnessTopKept), {percent(result.topThreeKept, result.trials)});
  // A swapCount above 0 means swapHigher and swapLower were both set, so they are valid row
  // indices.
  if (result.swapCount > 0) {
    text += fill(tr(TextId::RobustnessSwap),
                 {rowName(result.rows[result.swapHigher], language), rowName(result.rows[result.swapLower], language),
                  percent(result.swapCount, result.trials)});
  } else {
    text += tr(TextId::RobustnessNoSwap);
  }
  if (result.otherScaleReordersTop) text += tr(TextId::RobustnessOtherScaleReorders);
  return text;
}

RobustnessSection robustnessSection(const RankingRobustness& result, Language language) {
  const auto tr = [language](TextId id) { return std::string(translate(id, language)); };
  RobustnessSection section;
  section.title = tr(TextId::RobustnessTitle);
  section.verdict = robustnessVerdict(result, language);
  section.headings = {tr(TextId::RobustnessRank),     tr(TextId::RobustnessName),  tr(TextId::RobustnessWeight),
                      tr(TextId::RobustnessTopThree), tr(TextId::RobustnessRange), tr(TextId::RobustnessOtherScale)};
  // Without trials, the top-three and range columns show a dash, while the rank and the
  // other-scale rank still come from the weights.
  const bool tried = result.hasWeights && result.trials > 0;
  for (const RankingRow& row : result.rows) {
    section.rows.push_back({std::to_string(row.rank), rowName(row, language), writeNumber(row.relativeWeight),
                            tried ? percent(row.topThreeCount, result.trials) + " %" : "-",
                            tried ? std::to_string(row.rankLow) + "-" + std::to_string(row.rankHigh) : "-",
                            std::to_string(row.rankOtherScale)});
  }
  section.note = fill(tr(TextId::RobustnessNote), {std::to_string(result.trials)});
  return section;
}

}  // namespace vlq
