#include "analysis/Pairwise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "sheet/Number.h"

namespace vlq {

namespace {

constexpr int kMaxCount = kPairwiseRequirementCount;

bool isRequirement(int n) { return n >= 1 && n <= kMaxCount; }

// One or two digits without a leading zero, as a number; 0 when not that.
int smallNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 2 || digits[0] < '1' || digits[0] > '9') return 0;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

using Matrix = std::array<std::array<double, kMaxCount>, kMaxCount>;

// The groups of requirements (as indices into the caller's list) linked by
// judgements, largest first, then by their earliest member; members ascending.
std::vector<std::vector<int>> linkedGroups(int n, const Matrix& filled) {
  std::vector<int> group(n, -1);
  std::vector<std::vector<int>> groups;
  for (int start = 0; start < n; ++start) {
    if (group[start] >= 0) continue;
    const int id = static_cast<int>(groups.size());
    std::vector<int> members{start};
    group[start] = id;
    for (std::size_t next = 0; next < members.size(); ++next) {
      const int at = members[next];
      for (int k = 0; k < n; ++k)
        if (group[k] < 0 && filled[at][k] != 0) {
          group[k] = id;
          members.push_back(k);
        }
    }
    std::sort(members.begin(), members.end());
    groups.push_back(std::move(members));
  }
  // Groups were found in order of their earliest member, so a stable sort by
  // size keeps that order among equals.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const std::vector<int>& a, const std::vector<int>& b) { return a.size() > b.size(); });
  return groups;
}

// The principal eigenvector of a, normalised to sum 1: the matrix is
// irreducible (the judgements link every requirement) with a positive
// diagonal, so its Perron root strictly dominates and the iteration converges.
// The square of m, scaled so its largest entry is 1: the same eigenvectors,
// and no overflow however often it is squared.
Matrix squared(int n, const Matrix& m) {
  Matrix result{};
  double largest = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double v = 0;
      for (int k = 0; k < n; ++k) v += m[i][k] * m[k][j];
      result[i][j] = v;
      largest = std::max(largest, v);
    }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) result[i][j] /= largest;
  return result;
}

std::vector<double> principalVector(int n, const Matrix& a) {
  constexpr double kTolerance = 1e-12;
  // A sparse set of judgements gives a Harker matrix whose second eigenvalue
  // is close to the first, and thousands of steps. When the steps do not
  // settle, they go on with the matrix's square, which makes each step count
  // twice; a full set settles before the first squaring.
  constexpr int kStepsPerSquaring = 32;
  constexpr int kMaxSquarings = 6;
  // A safety stop only.
  constexpr int kMaxIterations = 100000;
  Matrix m = a;
  std::array<double, kMaxCount> w{};
  std::array<double, kMaxCount> next{};
  for (int i = 0; i < n; ++i) w[i] = 1.0 / n;
  for (int iteration = 1; iteration <= kMaxIterations; ++iteration) {
    double sum = 0;
    for (int i = 0; i < n; ++i) {
      double v = 0;
      for (int k = 0; k < n; ++k) v += m[i][k] * w[k];
      next[i] = v;
      sum += v;
    }
    double change = 0;
    for (int i = 0; i < n; ++i) {
      next[i] /= sum;
      change = std::max(change, std::abs(next[i] - w[i]));
    }
    w = next;
    if (change < kTolerance) break;
    if (iteration % kStepsPerSquaring == 0 && iteration / kStepsPerSquaring <= kMaxSquarings) m = squared(n, m);
  }
  return {w.begin(), w.begin() + n};
}

}  // namespace

double Judgement::ratio() const { return step >= 0 ? step + 1.0 : 1.0 / (1 - step); }

std::optional<Judgement> parseJudgement(std::string_view text) {
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') return Judgement::times(text[0] - '0');
  if (text.size() == 3 && text[0] == '1' && text[1] == '/' && text[2] >= '2' && text[2] <= '9')
    return Judgement::fraction(text[2] - '0');
  return std::nullopt;
}

std::string judgementText(Judgement judgement) {
  if (judgement.step >= 0) return std::to_string(judgement.step + 1);
  return "1/" + std::to_string(1 - judgement.step);
}

std::string pairKey(RequirementPair pair) {
  return "P" + std::to_string(pair.first) + "_" + std::to_string(pair.second);
}

// The project file's keys match without regard to letter case, so "p3_12" is the same key.
std::optional<RequirementPair> parsePairKey(std::string_view key) {
  if (key.empty() || (key[0] != 'P' && key[0] != 'p')) return std::nullopt;
  const std::size_t bar = key.find('_');
  if (bar == std::string_view::npos) return std::nullopt;
  const int i = smallNumber(key.substr(1, bar - 1));
  const int j = smallNumber(key.substr(bar + 1));
  if (!isRequirement(i) || !isRequirement(j) || i >= j) return std::nullopt;
  return RequirementPair{i, j};
}

bool PairwiseJudgements::set(int i, int j, Judgement judgement) {
  if (!isRequirement(i) || !isRequirement(j) || i == j || !judgement.valid()) return false;
  if (i < j)
    pairs_[{i, j}] = judgement;
  else
    pairs_[{j, i}] = judgement.reversed();
  return true;
}

void PairwiseJudgements::clear(int i, int j) { pairs_.erase(i < j ? RequirementPair{i, j} : RequirementPair{j, i}); }

std::optional<Judgement> PairwiseJudgements::get(int i, int j) const {
  const auto found = pairs_.find(i < j ? RequirementPair{i, j} : RequirementPair{j, i});
  if (found == pairs_.end()) return std::nullopt;
  return i < j ? found->second : found->second.reversed();
}

void PairwiseJudgements::removeRequirement(int n) {
  std::erase_if(pairs_, [n](const auto& entry) { return entry.first.first == n || entry.first.second == n; });
}

void PairwiseJudgements::removeRequirementAndShift(int deleted) {
  std::map<RequirementPair, Judgement> shifted;
  const auto renumbered = [deleted](int n) { return n > deleted ? n - 1 : n; };
  // Both numbers shift by the same rule, so i < j still holds afterwards.
  for (const auto& [pair, judgement] : pairs_)
    if (pair.first != deleted && pair.second != deleted)
      shifted.emplace(RequirementPair{renumbered(pair.first), renumbered(pair.second)}, judgement);
  pairs_ = std::move(shifted);
}

double randomIndex(int n) {
  // Saaty's random consistency indices for n = 1..15.
  static constexpr std::array<double, kMaxCount> kIndex = {0,    0,    0.58, 0.90, 1.12, 1.24, 1.32, 1.41,
                                                           1.45, 1.49, 1.51, 1.48, 1.56, 1.57, 1.59};
  return n >= 1 && n <= kMaxCount ? kIndex[n - 1] : 0;
}

PairwiseResult solvePairwise(const std::vector<int>& requirements, const PairwiseJudgements& judgements) {
  PairwiseResult result;
  std::array<int, kMaxCount + 1> indexOf{};
  indexOf.fill(-1);
  for (int r : requirements) {
    if (!isRequirement(r) || indexOf[r] >= 0) continue;
    indexOf[r] = static_cast<int>(result.requirements.size());
    result.requirements.push_back(r);
  }
  const int n = static_cast<int>(result.requirements.size());

  // Harker's completion: a missing pair is 0 both ways, and each missing
  // judgement in a row adds 1 to its diagonal. A complete matrix is left as it is.
  Matrix a{};
  for (int i = 0; i < n; ++i) a[i][i] = 1;
  for (const auto& [pair, judgement] : judgements.pairs()) {
    const int i = indexOf[pair.first];
    const int j = indexOf[pair.second];
    if (i < 0 || j < 0) continue;
    a[i][j] = judgement.ratio();
    a[j][i] = 1.0 / judgement.ratio();
  }
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (a[i][j] == 0) {
        ++result.missingPairs;
        a[i][i] += 1;
        a[j][j] += 1;
      }

  for (const std::vector<int>& group : linkedGroups(n, a)) {
    std::vector<int>& numbers = result.components.emplace_back();
    for (int index : group) numbers.push_back(result.requirements[index]);
  }
  if (n < 2) {
    result.status = PairwiseStatus::TooFew;
    result.missingPairs = 0;
    return result;
  }
  result.pairCount = n * (n - 1) / 2;
  if (result.components.size() > 1) {
    result.status = PairwiseStatus::Disconnected;
    for (std::size_t c = 1; c < result.components.size(); ++c)
      result.unconnected.insert(result.unconnected.end(), result.components[c].begin(), result.components[c].end());
    std::sort(result.unconnected.begin(), result.unconnected.end(),
              [&indexOf](int x, int y) { return indexOf[x] < indexOf[y]; });
    return result;
  }
  result.status = PairwiseStatus::Solved;

  result.weights = principalVector(n, a);
  const std::vector<double>& w = result.weights;
  // With w summing to 1, the sum of A w is lambda_max. For an incomplete set
  // it is the Harker matrix's own, used in CI unchanged, as is usual practice.
  double lambda = 0;
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) lambda += a[i][k] * w[k];
  result.lambdaMax = lambda;
  // lambda_max is never below n; a hair below it is round-off, and would
  // print as "-0.000".
  result.consistencyIndex = std::max(0.0, (lambda - n) / (n - 1));
  result.consistencyRatio = n <= 2 ? 0.0 : result.consistencyIndex / randomIndex(n);
  result.consistent = result.consistencyRatio < 0.10;

  const double largest = *std::max_element(w.begin(), w.end());
  for (double weight : w) {
    const double importance = std::max(0.1, std::round(weight / largest * 100.0) / 10.0);
    result.importances.push_back(importance);
    result.importanceTexts.push_back(writeNumber(importance));
  }

  // Disagreements smaller than this are the iteration's own rounding.
  constexpr double kNoDisagreement = 1e-9;
  std::vector<PairDisagreement> disagreements;
  for (const auto& [pair, judgement] : judgements.pairs()) {
    const int i = indexOf[pair.first];
    const int j = indexOf[pair.second];
    if (i < 0 || j < 0) continue;
    const double implied = w[i] / w[j];
    const double error = std::abs(std::log(judgement.ratio()) - std::log(implied));
    if (error > kNoDisagreement) disagreements.push_back({pair, judgement, implied, error});
  }
  // Errors equal to within the rounding count as a tie, which the pair order
  // (already ascending) settles, so the list does not flicker between runs.
  const auto grade = [](const PairDisagreement& d) { return std::llround(d.logError / kNoDisagreement); };
  std::stable_sort(disagreements.begin(), disagreements.end(),
                   [&grade](const PairDisagreement& x, const PairDisagreement& y) { return grade(x) > grade(y); });
  if (disagreements.size() > 3) disagreements.resize(3);
  result.worstPairs = std::move(disagreements);
  return result;
}

}  // namespace vlq
