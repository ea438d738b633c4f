#include "ui/qt/window_accessible.h"

#include <QAccessibleWidget>
#include <QLatin1StringView>
#include <QMetaObject>
#include <QWidget>

namespace coil::ui {

QAccessibleInterface* WindowAccessibleFactory(const QString& class_name,
                                              QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr || !widget->isWindow()) return nullptr;
  // Qt asks for the object's own class first, then for each base class:
  // answering only the first keeps the factory off every other class.
  const QMetaObject* meta = widget->metaObject();
  if (class_name != QLatin1StringView(meta->className()) ||
      meta->superClass() != &QWidget::staticMetaObject) {
    return nullptr;
  }
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace coil::ui
