#include "accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace runtime {
namespace {

// A part of a text: [start, end).
struct Span {
    int start;
    int end;
};

QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

// The text's parts between two boundaries of the given kind: the part that holds offset, or at
// the end of the text the last part; the part before it; the part after it. A line edit holds
// one line, so a line, a paragraph or no boundary at all are the whole text. Each is found in a
// fixed number of steps, none of which can fail to move.
class Parts {
public:
    Parts(const QString& text, QAccessible::TextBoundaryType boundary)
        : text_(text)
        , whole_(boundary == QAccessible::LineBoundary ||
                 boundary == QAccessible::ParagraphBoundary || boundary == QAccessible::NoBoundary)
        , finder_(finderType(boundary), text) {}

    Span at(int offset) {
        const int length = static_cast<int>(text_.size());
        if (whole_)
            return {0, length};
        offset = std::clamp(offset, 0, length);
        if (offset == length)
            return {previous(length), length};
        const int start = boundaryAtOrBefore(offset);
        return {start, next(start)};
    }

    Span before(int offset) {
        const Span current = at(offset);
        if (current.start == 0)
            return {0, 0};
        return {previous(current.start), current.start};
    }

    Span after(int offset) {
        const int length = static_cast<int>(text_.size());
        const Span current = at(offset);
        if (current.end == length)
            return {length, length};
        return {current.end, next(current.end)};
    }

private:
    int boundaryAtOrBefore(int offset) {
        finder_.setPosition(offset);
        return finder_.isAtBoundary() ? offset : previous(offset);
    }
    int previous(int offset) {
        finder_.setPosition(offset);
        return std::max(static_cast<int>(finder_.toPreviousBoundary()), 0);
    }
    int next(int offset) {
        finder_.setPosition(offset);
        const auto boundary = finder_.toNextBoundary();
        return boundary < 0 ? static_cast<int>(text_.size()) : static_cast<int>(boundary);
    }

    const QString text_;
    const bool whole_;
    QTextBoundaryFinder finder_;
};

class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return shownText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        return state;
    }

    // The text.
    QString text(int start, int end) const override {
        const Span span = clamped(start, end);
        return shownText().mid(span.start, span.end - span.start);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return answer(Parts(shownText(), boundary).at(offset), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return answer(Parts(shownText(), boundary).before(offset), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return answer(Parts(shownText(), boundary).after(offset), start, end);
    }
    // One plain run over the whole text.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // The cursor and the selection.
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override {
        const Span span = clamped(start, end);
        box()->setSelection(span.start, span.end - span.start);
    }

    // Where the characters stand, measured from the cursor, whose place Qt tells.
    QRect characterRect(int offset) const override {
        const QString shown = shownText();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics = box()->fontMetrics();
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int cursorAt = box()->cursorPosition();
        const int left =
            offset >= cursorAt
                ? cursor.x() + metrics.horizontalAdvance(shown.mid(cursorAt, offset - cursorAt))
                : cursor.x() - metrics.horizontalAdvance(shown.mid(offset, cursorAt - offset));
        const QRect local(left, cursor.y(), metrics.horizontalAdvance(shown[offset]),
                          cursor.height());
        return local.translated(box()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = box()->mapFromGlobal(point);
        return box()->rect().contains(local) ? box()->cursorPositionAt(local) : -1;
    }
    // A line edit scrolls to show its cursor.
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }

    // Editing, as if typed: the box's own rules for what it holds apply.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (box()->isReadOnly())
            return;
        setSelection(0, start, end);
        box()->insert(text);
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    // What the box shows: its text, or the bullets that stand for a password.
    QString shownText() const { return box()->displayText(); }

    Span clamped(int start, int end) const {
        const int length = characterCount();
        if (end < 0 || end > length)
            end = length; // -1 means the end, as for the Atk and AT-SPI callers
        start = std::clamp(start, 0, end);
        return {start, end};
    }

    QString answer(Span span, int* start, int* end) const {
        *start = span.start;
        *end = span.end;
        return shownText().mid(span.start, span.end - span.start);
    }
};

// Qt asks with each class name of the object, its own first, then its base classes'. Each test
// below matches an object only under its own class name, so that no interface is made for a
// widget in the middle of its destruction, which answers by then as a plain QWidget. Windows of
// other kinds, dialogs and main windows, have Qt's own interfaces.
QAccessibleInterface* accessibleFactory(const QString& key, QObject* object) {
    if (key == QLatin1String(QLineEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<QLineEdit*>(object));
    if (auto* const widget = qobject_cast<QWidget*>(object);
        widget && widget->isWindow() && key == QLatin1String(widget->metaObject()->className()) &&
        widget->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibility() {
    QAccessible::installFactory(accessibleFactory);
}

} // namespace runtime
