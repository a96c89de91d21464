/*
 * A modal dialog in which customer requirements are compared in pairs and weights are derived from
 * the comparisons. The upper triangle of the grid holds one cell per pair. A cell is edited
 * through the delegate's list or through the keys the event filter catches, and both go to
 * setJudgement. setJudgement changes judgements_ and calls solve, which redraws every pair cell,
 * the weights table and the verdict, and enables Apply. apply hands the resulting importances to
 * the workbench and closes the dialog only if that succeeds.
 */
#include "ui/PairwiseWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "app/Workbench.h"
#include "editing/PairwiseImportance.h"
#include "sheet/Regions.h"
#include "ui/Fonts.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

namespace {

// The grounds of a judged pair: towards A, towards B, equal; a pair the
// weights disagree with stands out. Dark text reads on each.
const QColor kTowardsA(0xD6, 0xE6, 0xF5);
const QColor kTowardsB(0xF8, 0xE0, 0xC8);
const QColor kEqual(0xEE, 0xEE, 0xEE);
const QColor kRevisit(0xF4, 0xB8, 0xB8);
// The ground of the grid's unused cells, where the column comes before the row; build also makes
// these cells inert.
const QColor kBelowDiagonal(0xF4, 0xF4, 0xF4);
// Lies outside the steps from -kMaxStep to kMaxStep, so it cannot be mistaken for a step in the
// list's item data.
constexpr int kNoJudgement = 1000;  // the list's entry for "not compared"
// Used both as the grid's column width and in the grid's minimum width, so the two stay in step.
constexpr int kPairColumnWidth = 46;

// Fixed-point text: decimalText(0.12345, 3) gives "0.123".
QString decimalText(double value, int decimals) { return QString::number(value, 'f', decimals); }

// The list a pair is chosen from: "not compared", then 9 (A much more
// important) down to 1/9 (B much more important).
class JudgementDelegate : public QStyledItemDelegate {
 public:
  // Parented to the window, so it is deleted with it; text_ supplies each list entry's caption.
  JudgementDelegate(PairwiseWindow& window, std::function<QString(std::optional<Judgement>)> text)
      : QStyledItemDelegate(&window), window_(window), text_(std::move(text)) {}

  // The list's item data is kNoJudgement first, then each step from kMaxStep down to -kMaxStep,
  // which gives 2 * kMaxStep + 2 entries.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* list = new QComboBox(parent);
    list->addItem(text_(std::nullopt), kNoJudgement);
    for (int step = Judgement::kMaxStep; step >= -Judgement::kMaxStep; --step)
      list->addItem(text_(Judgement{step}), step);
    // A choice counts at once, without leaving the cell first.
    connect(list, &QComboBox::activated, list, [this, list] {
      // createEditor is const but the signals are not, hence the casts; commitData makes
      // setModelData run before the editor closes.
      emit const_cast<JudgementDelegate*>(this)->commitData(list);
      emit const_cast<JudgementDelegate*>(this)->closeEditor(list);
    });
    return list;
  }
  // A cell without a judgement has no step in Qt::UserRole, so "not compared" is selected; if
  // findData finds nothing, the -1 is raised to the first entry.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* list = static_cast<QComboBox*>(editor);
    const QVariant step = index.data(Qt::UserRole);
    list->setCurrentIndex(std::max(0, list->findData(step.isValid() ? step.toInt() : kNoJudgement)));
    // The popup opens at once, so a single double-click shows the choices.
    list->showPopup();
  }
  // The model is bypassed: the pair is read from what showPair stored in Qt::UserRole + 1, and
  // setJudgement re-solves and redraws, so the cell's text comes from showPair.
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    const int step = static_cast<QComboBox*>(editor)->currentData().toInt();
    const auto pair = index.data(Qt::UserRole + 1).value<QPoint>();
    window_.setJudgement(pair.x(), pair.y(), step == kNoJudgement ? std::nullopt : std::optional(Judgement{step}));
  }

 private:
  PairwiseWindow& window_;
  std::function<QString(std::optional<Judgement>)> text_;
};

}  // namespace

// build must run before solve, because solve writes into pairs_, weights_, verdict_ and apply_.
PairwiseWindow::PairwiseWindow(Workbench& bench, QWidget* owner)
    : QDialog(owner), bench_(bench), requirements_(namedCustomerRequirements(bench)), judgements_(bench.pairwise) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::WindowModal);
  setWindowTitle(toQt(bench_.tr(TextId::PairwiseTitle)));
  QFont font = uiFont(toQt(bench_.tr(TextId::UiFace)));
  font.setPixelSize(12);
  setFont(font);
  build();
  solve();
  // As large as the grid asks, within the screen.
  if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
    // 90% of the screen's free area. The size hint is bounded to that room, raised to at least
    // 640x420, then bounded again, so a small screen wins over the minimum: for a room of 576x360,
    // 640x420 is cut back to 576x360.
    const QSize room = screen->availableGeometry().size() * 9 / 10;
    resize(sizeHint().boundedTo(room).expandedTo(QSize(640, 420)).boundedTo(room));
  }
}

void PairwiseWindow::build() {
  auto* intro = new QLabel(toQt(bench_.tr(TextId::PairwiseIntro)), this);
  intro->setWordWrap(true);

  const int n = static_cast<int>(requirements_.size());
  // Row r stands for requirements_[r] (A) and column c for requirements_[c + 1] (B). Four
  // requirements give a 3x3 grid with 6 usable cells. With none, the max keeps the side at 0
  // rather than -1.
  const int side = std::max(0, n - 1);
  pairs_ = new QTableWidget(side, side, this);
  pairs_->setAccessibleName(toQt(bench_.tr(TextId::PairwiseTitle)));
  pairs_->setSelectionMode(QAbstractItemView::SingleSelection);
  pairs_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  pairs_->setItemDelegate(new JudgementDelegate(*this, [this](std::optional<Judgement> j) { return scaleText(j); }));
  pairs_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  pairs_->horizontalHeader()->setDefaultSectionSize(kPairColumnWidth);
  pairs_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Lets eventFilter take the grid's typing keys before the table handles them.
  pairs_->installEventFilter(this);
  QStringList columns, rows;
  for (int c = 0; c < side; ++c) columns << QString::number(requirements_[c + 1]);
  for (int r = 0; r < side; ++r) rows << QString("%1  %2").arg(requirements_[r]).arg(nameOf(requirements_[r]));
  pairs_->setHorizontalHeaderLabels(columns);
  pairs_->setVerticalHeaderLabels(rows);
  for (int c = 0; c < side; ++c) pairs_->horizontalHeaderItem(c)->setToolTip(nameOf(requirements_[c + 1]));
  for (int r = 0; r < side; ++r) {
    for (int c = 0; c < side; ++c) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      // With no flags, the cell can be neither selected nor edited.
      if (!pairAt(r, c)) {
        item->setFlags(Qt::NoItemFlags);
        item->setBackground(kBelowDiagonal);
      }
      pairs_->setItem(r, c, item);
      // Drawn again by the constructor's solve once result_ is set.
      if (pairAt(r, c)) showPair(r, c);
    }
  }
  // Whenever side > 0 there are at least two requirements, so (0, 0) is always a pair.
  if (side > 0) pairs_->setCurrentCell(0, 0);
  // The grid's own width and height where the screen allows: no scrolling for a few requirements.
  const int gridWidth = pairs_->verticalHeader()->sizeHint().width() + side * kPairColumnWidth + 4;
  const int gridHeight =
      pairs_->horizontalHeader()->sizeHint().height() + side * pairs_->verticalHeader()->defaultSectionSize() + 4;
  pairs_->setMinimumSize(std::min(gridWidth, 720), std::min(gridHeight, 420));

  // The columns are number, name, weight, importance and the sheet's current importance; weight
  // and importance stay empty until a solve succeeds.
  weights_ = new QTableWidget(n, 5, this);
  weights_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  weights_->setSelectionMode(QAbstractItemView::NoSelection);
  weights_->setFocusPolicy(Qt::NoFocus);
  weights_->verticalHeader()->hide();
  weights_->setHorizontalHeaderLabels(
      {toQt(bench_.tr(TextId::PairwiseHeadNumber)), toQt(bench_.tr(TextId::PairwiseHeadName)),
       toQt(bench_.tr(TextId::PairwiseHeadWeight)), toQt(bench_.tr(TextId::PairwiseHeadImportance)),
       toQt(bench_.tr(TextId::PairwiseHeadNow))});
  weights_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  for (int column : {0, 2, 3, 4})
    weights_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  for (int r = 0; r < n; ++r) {
    const int requirement = requirements_[r];
    const QString now = toQt(bench_.sheet.text(region::customerRow(requirement), region::kImportanceColumn));
    const QString cells[] = {QString::number(requirement), nameOf(requirement), QString(), QString(), now};
    for (int c = 0; c < 5; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      // The name is aligned left and the figures right.
      item->setTextAlignment(Qt::AlignVCenter | (c == 1 ? Qt::AlignLeft : Qt::AlignRight));
      weights_->setItem(r, c, item);
    }
  }
  weights_->setMinimumWidth(360);

  verdict_ = new QLabel(this);
  verdict_->setWordWrap(true);
  verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* keys = new QLabel(toQt(bench_.tr(TextId::PairwiseKeys)), this);
  keys->setWordWrap(true);
  keys->setStyleSheet("color: #505050;");

  buttons_ = new QDialogButtonBox(this);
  // Kept so that solve can enable Apply only for a solved result.
  apply_ = buttons_->addButton(toQt(bench_.tr(TextId::PairwiseApply)), QDialogButtonBox::AcceptRole);
  buttons_->addButton(toQt(bench_.tr(TextId::ButtonCancel)), QDialogButtonBox::RejectRole);
  // apply closes the dialog only when the workbench accepts the importances; otherwise the dialog
  // stays open.
  connect(buttons_, &QDialogButtonBox::accepted, this, &PairwiseWindow::apply);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* tables = new QHBoxLayout;
  tables->addWidget(pairs_, 3);
  tables->addWidget(weights_, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(tables, 1);
  layout->addWidget(verdict_);
  layout->addWidget(keys);
  layout->addWidget(buttons_);
}

// Valid only on or above the diagonal with column + 1 inside the list. For requirements {3, 5, 8}:
// (0,0) gives (3,5), (0,1) gives (3,8), (1,1) gives (5,8), and (1,0) gives nothing.
std::optional<RequirementPair> PairwiseWindow::pairAt(int row, int column) const {
  if (row < 0 || column < row || column + 1 >= static_cast<int>(requirements_.size())) return std::nullopt;
  return RequirementPair{requirements_[row], requirements_[column + 1]};
}

// Maps two requirement numbers back to a cell, with the smaller number as the row. With {3, 5, 8},
// cellOf(8, 3) gives row 0 and column 2 - 1 = 1. A number not in the list is found at the end,
// which yields {-1, -1}.
std::pair<int, int> PairwiseWindow::cellOf(int i, int j) const {
  const auto at = [this](int n) {
    return static_cast<int>(std::find(requirements_.begin(), requirements_.end(), n) - requirements_.begin());
  };
  const int row = at(std::min(i, j)), column = at(std::max(i, j)) - 1;
  if (row >= static_cast<int>(requirements_.size()) || column + 1 >= static_cast<int>(requirements_.size()))
    return {-1, -1};
  return {row, column};
}

QString PairwiseWindow::nameOf(int requirement) const {
  // The requirement's text from the sheet's text column, without surrounding spaces.
  return toQt(bench_.sheet.text(region::customerRow(requirement), region::kTextColumn)).trimmed();
}

QString PairwiseWindow::scaleText(std::optional<Judgement> judgement) const {
  if (!judgement) return "— " + toQt(bench_.tr(TextId::PairwiseNotCompared));
  const QString value = toQt(judgementText(*judgement));
  // Strength is |step| + 1. Step 0 is equal. Steps ±1 and ±3 give an even strength and show only
  // the value. Step 2 gives strength 3, which uses kWords[0] with A. Step -4 gives strength 5,
  // which uses kWords[1] with B.
  const int strength = std::abs(judgement->step) + 1;
  if (strength == 1) return value + " — " + toQt(bench_.tr(TextId::PairwiseEqual));
  static constexpr TextId kWords[] = {TextId::PairwiseModerately, TextId::PairwiseStrongly,
                                      TextId::PairwiseVeryStrongly, TextId::PairwiseExtremely};
  if (strength % 2 == 0) return value;  // the values between the named ones
  return value + " — " + toQt(bench_.tr(kWords[strength / 2 - 1])).arg(judgement->step > 0 ? "A" : "B");
}

void PairwiseWindow::showPair(int row, int column) {
  const std::optional<RequirementPair> pair = pairAt(row, column);
  if (!pair) return;
  QTableWidgetItem* item = pairs_->item(row, column);
  const std::optional<Judgement> judgement = judgements_.get(pair->first, pair->second);
  item->setText(judgement ? toQt(judgementText(*judgement)) : QString());
  // The delegate reads the step and the pair back from these two roles.
  item->setData(Qt::UserRole, judgement ? QVariant(judgement->step) : QVariant());
  item->setData(Qt::UserRole + 1, QPoint(pair->first, pair->second));
  // Marked only for a solved, inconsistent result, so worstPairs left over from another status do
  // not mark a cell.
  const bool revisit = std::any_of(result_.worstPairs.begin(), result_.worstPairs.end(),
                                   [&](const PairDisagreement& d) { return d.pair == *pair; }) &&
                       result_.status == PairwiseStatus::Solved && !result_.consistent;
  QFont font = item->font();
  font.setBold(revisit);
  item->setFont(font);
  item->setBackground(revisit               ? kRevisit
                      : !judgement          ? QColor(Qt::white)
                      : judgement->step > 0 ? kTowardsA
                      : judgement->step < 0 ? kTowardsB
                                            : kEqual);
  // Fixed black, so the text stays dark on the light grounds whatever the palette.
  item->setForeground(Qt::black);
  item->setToolTip(QString("A: %1\nB: %2\n%3").arg(nameOf(pair->first), nameOf(pair->second), scaleText(judgement)));
}

void PairwiseWindow::setJudgement(int i, int j, std::optional<Judgement> judgement) {
  if (judgement) {
    // A value that set refuses leaves everything as it was, with no re-solve.
    if (!judgements_.set(i, j, *judgement)) return;
  } else {
    judgements_.clear(i, j);
  }
  solve();
}

void PairwiseWindow::solve() {
  // Worked out again from all the judgements; every pair cell is redrawn, since the worst pairs
  // may now be anywhere.
  result_ = solvePairwise(requirements_, judgements_);
  const int side = pairs_->rowCount();
  for (int r = 0; r < side; ++r)
    for (int c = r; c < side; ++c) showPair(r, c);

  const bool solved = result_.status == PairwiseStatus::Solved;
  for (int r = 0; r < weights_->rowCount(); ++r) {
    // Row r reads index r of result_.weights and importanceTexts.
    weights_->item(r, 2)->setText(solved ? decimalText(result_.weights[r], 3) : QString());
    weights_->item(r, 3)->setText(solved ? toQt(result_.importanceTexts[r]) : QString());
  }
  QStringList lines;
  const auto numbered = [this](int n) { return QString("%1 %2").arg(n).arg(nameOf(n)); };
  const auto names = [&](const std::vector<int>& numbers) {
    QStringList named;
    for (int n : numbers) named << numbered(n);
    return named.join(toQt(bench_.tr(TextId::PairwiseListSeparator)));
  };
  switch (result_.status) {
    case PairwiseStatus::TooFew:
      lines << toQt(bench_.tr(TextId::PairwiseTooFew));
      break;
    case PairwiseStatus::Disconnected:
      lines << toQt(bench_.tr(TextId::PairwiseUnconnected)).arg(names(result_.unconnected));
      break;
    case PairwiseStatus::Solved: {
      const QString cr = decimalText(result_.consistencyRatio, 3);
      lines << toQt(bench_.tr(result_.consistent ? TextId::PairwiseConsistent : TextId::PairwiseInconsistent)).arg(cr);
      if (!result_.consistent) {
        for (const PairDisagreement& d : result_.worstPairs)
          lines << "  • " + toQt(bench_.tr(TextId::PairwiseWorstPair))
                                .arg(numbered(d.pair.first), numbered(d.pair.second), toQt(judgementText(d.given)),
                                     decimalText(d.impliedRatio, 2));
      }
      break;
    }
  }
  // Too few requirements have no pairs, so none are missing.
  if (result_.missingPairs > 0)
    lines << toQt(bench_.tr(TextId::PairwiseCompared))
                 .arg(result_.pairCount - result_.missingPairs)
                 .arg(result_.pairCount);
  verdict_->setText(lines.join('\n'));
  apply_->setEnabled(solved);
}

void PairwiseWindow::apply() {
  // Checked again, since apply is reached through the accepted signal whatever the button's state.
  if (result_.status != PairwiseStatus::Solved) return;
  std::vector<RequirementImportance> importances;
  // Each requirement number from the result is paired with its importance text, by index.
  for (std::size_t k = 0; k < result_.requirements.size(); ++k)
    importances.emplace_back(result_.requirements[k], result_.importanceTexts[k]);
  if (applyPairwiseImportances(bench_, judgements_, importances)) accept();
}

bool PairwiseWindow::eventFilter(QObject* watched, QEvent* event) {
  // An open list has the keyboard itself; these are the grid's keys.
  if (watched != pairs_ || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const std::optional<RequirementPair> pair = pairAt(pairs_->currentRow(), pairs_->currentColumn());
  // Keys on a cell that holds no pair pass through unchanged.
  if (!pair) return QDialog::eventFilter(watched, event);
  const std::optional<Judgement> now = judgements_.get(pair->first, pair->second);
  const QString text = key->text();
  // "/" lasts for exactly one key press on a pair: "/" then "3" gives Judgement::fraction(3),
  // while "/" then "+" drops it.
  const bool fraction = std::exchange(typingFraction_, false);
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') {
    const int k = text[0].digitValue();
    setJudgement(pair->first, pair->second, fraction ? Judgement::fraction(k) : Judgement::times(k));
    return true;
  }
  if (text == "/") {
    typingFraction_ = true;
    return true;
  }
  // "+" and "=" raise the step by one and "-" lowers it, clamped to ±kMaxStep. With no judgement,
  // "-" gives step -1; at kMaxStep, "+" leaves it unchanged.
  if (text == "+" || text == "=" || text == "-") {
    const int step =
        std::clamp((now ? now->step : 0) + (text == "-" ? -1 : 1), -Judgement::kMaxStep, Judgement::kMaxStep);
    setJudgement(pair->first, pair->second, Judgement{step});
    return true;
  }
  // Both keys clear the pair back to not compared.
  if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
    setJudgement(pair->first, pair->second, std::nullopt);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vlq::ui
