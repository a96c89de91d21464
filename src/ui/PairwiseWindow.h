#pragma once
// Importance by pairwise comparison: the named customer requirements in a
// triangular grid of pairs, each judged on the 1/9..9 scale by mouse or
// keyboard; the weights, the importances they give and the consistency
// ratio follow every change. Apply writes the importances and keeps the
// judgements as one undo step; Cancel changes nothing.

#include <QDialog>
#include <optional>
#include <vector>

#include "analysis/Pairwise.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace vlq {
class Workbench;
}

namespace vlq::ui {

class PairwiseWindow : public QDialog {
  Q_OBJECT

 public:
  // Takes the judgements the document holds; window-modal over `owner`,
  // deleted when closed.
  PairwiseWindow(Workbench& bench, QWidget* owner);

  QTableWidget& pairs() { return *pairs_; }
  QTableWidget& weights() { return *weights_; }
  QLabel& verdict() { return *verdict_; }
  QPushButton& applyButton() { return *apply_; }
  const PairwiseJudgements& judgements() const { return judgements_; }
  const PairwiseResult& result() const { return result_; }

  // The grid cell of requirements i < j, or (-1, -1) when one of them takes no part.
  std::pair<int, int> cellOf(int i, int j) const;
  // Sets or clears the judgement of i against j and shows what follows.
  void setJudgement(int i, int j, std::optional<Judgement> judgement);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void showPair(int row, int column);
  void solve();
  void apply();
  // The pair of the grid cell, or nothing for a cell below the diagonal.
  std::optional<RequirementPair> pairAt(int row, int column) const;
  QString nameOf(int requirement) const;
  QString scaleText(std::optional<Judgement> judgement) const;

  Workbench& bench_;
  std::vector<int> requirements_;
  PairwiseJudgements judgements_;
  PairwiseResult result_;
  bool typingFraction_ = false;  // "/" pressed: the next digit is B's
  QTableWidget* pairs_ = nullptr;
  QTableWidget* weights_ = nullptr;
  QLabel* verdict_ = nullptr;
  QPushButton* apply_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace vlq::ui
