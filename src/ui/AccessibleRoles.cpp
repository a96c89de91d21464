/*
 * Installs a Qt accessibility factory that gives the program's widget classes fitting roles. It
 * also makes each correlation mark a pressable button whose press is passed on to the roof canvas
 * that holds it.
 */
#include "ui/AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/CaptionLabelWidget.h"
#include "ui/EvaluationChart.h"
#include "ui/RoofCanvas.h"

namespace vlq::ui {

namespace {

// A mark is a button a screen reader can press: the press does what Space does.
class MarkAccessible : public QAccessibleWidget {
 public:
  explicit MarkAccessible(CorrelationMarkWidget* mark) : QAccessibleWidget(mark, QAccessible::Button) {}

  QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    auto* mark = static_cast<CorrelationMarkWidget*>(widget());
    // A mark whose parent is not a RoofCanvas does nothing when pressed.
    if (auto* canvas = qobject_cast<RoofCanvas*>(mark->parentWidget())) canvas->activate(mark->mark());
  }
};

QAccessibleInterface* withRole(const QString&, QObject* object) {
  // Returning null lets Qt fall back to its default interface for this object.
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (qobject_cast<CaptionLabelWidget*>(object)) return new QAccessibleWidget(widget, QAccessible::StaticText);
  if (qobject_cast<EvaluationChart*>(object)) return new QAccessibleWidget(widget, QAccessible::Chart);
  if (auto* mark = qobject_cast<CorrelationMarkWidget*>(object)) return new MarkAccessible(mark);
  if (qobject_cast<RoofCanvas*>(object)) return new QAccessibleWidget(widget, QAccessible::Grouping);
  return nullptr;
}

}  // namespace

void installAccessibleRoles() {
  // A function-local static runs its initializer once, so the factory is registered only on the
  // first call.
  static const bool installed = [] {
    QAccessible::installFactory(withRole);
    return true;
  }();
  (void)installed;
}

}  // namespace vlq::ui
