#include "ui/AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/CaptionLabelWidget.h"
#include "ui/EvaluationChart.h"
#include "ui/RoofCanvas.h"

namespace vlq::ui {

namespace {

QAccessibleInterface* withRole(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (qobject_cast<CaptionLabelWidget*>(object)) return new QAccessibleWidget(widget, QAccessible::StaticText);
  if (qobject_cast<EvaluationChart*>(object)) return new QAccessibleWidget(widget, QAccessible::Chart);
  if (qobject_cast<CorrelationMarkWidget*>(object)) return new QAccessibleWidget(widget, QAccessible::Button);
  if (qobject_cast<RoofCanvas*>(object)) return new QAccessibleWidget(widget, QAccessible::Grouping);
  return nullptr;
}

}  // namespace

void installAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(withRole);
    return true;
  }();
  (void)installed;
}

}  // namespace vlq::ui
