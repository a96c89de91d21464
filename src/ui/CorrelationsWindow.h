#pragma once
// The All correlations window: every positive and negative correlation of the
// roof by the names of its two requirements. It shows a snapshot and is closed
// by whatever could make that snapshot stale.

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "roof/Overview.h"
#include "ui/FollowedWindow.h"

namespace vlq::ui {

class CorrelationsWindow : public FollowedWindow {
  Q_OBJECT

 public:
  explicit CorrelationsWindow(QWidget* owner);
  void fill(const CorrelationOverview& overview, const QString& face);

  QLabel& positiveHeading() { return *positiveHeading_; }
  QLabel& negativeHeading() { return *negativeHeading_; }
  QPlainTextEdit& positiveList() { return *positiveList_; }
  QPlainTextEdit& negativeList() { return *negativeList_; }
  QLabel& note() { return *note_; }

 private:
  QLabel* positiveHeading_;
  QPlainTextEdit* positiveList_;
  QLabel* negativeHeading_;
  QPlainTextEdit* negativeList_;
  QLabel* note_;
};

}  // namespace vlq::ui
