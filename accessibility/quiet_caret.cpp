#include "accessibility/quiet_caret.h"

#include <QAccessible>
#include <QWidget>

namespace accessibility {
namespace {

void reportUnlessUnfocusedCaret(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextCaretMoved ||
        event->type() == QAccessible::TextSelectionChanged)
        if (const auto* const widget = qobject_cast<QWidget*>(event->object());
            widget && !widget->hasFocus())
            return;
    // On to the platform's bridge, where an update goes when no handler is installed.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

} // namespace

void reportOnlyFocusedCarets() {
    QAccessible::installUpdateHandler(reportUnlessUnfocusedCaret);
}

} // namespace accessibility
