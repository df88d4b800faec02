#include "accessibility/line_edit_accessible.h"

#include "accessibility/characters.h"
#include "accessibility/text_parts.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace accessibility {
namespace {

// Every offset that this interface takes or gives counts characters, as AT-SPI does: Qt's bridge
// passes them through as they are. Each answer costs at most one pass over the text, and a
// character's place, which a screen reader asks for each character of a range, a fixed number
// of steps.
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
        const Span span = characters().unitsOf(clamped(start, end));
        return shownText().mid(span.start, span.end - span.start);
    }
    int characterCount() const override { return characters().count(); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return answer(parts(boundary).at(unitAt(offset)), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return answer(parts(boundary).before(unitAt(offset)), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return answer(parts(boundary).after(unitAt(offset)), start, end);
    }
    // One plain run over the whole text.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // The cursor and the selection.
    int cursorPosition() const override {
        return characters().characterOf(box()->cursorPosition());
    }
    void setCursorPosition(int position) override { box()->setCursorPosition(unitAt(position)); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            const Span span =
                characters().charactersOf({box()->selectionStart(), box()->selectionEnd()});
            *start = span.start;
            *end = span.end;
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override {
        const Span span = characters().unitsOf(clamped(start, end));
        box()->setSelection(span.start, span.end - span.start);
    }

    // Where the characters stand, measured from the cursor, whose place Qt tells.
    QRect characterRect(int offset) const override {
        // A text has no more characters than units: far beyond its end, as in a range that a
        // caller does not bound, each answer costs no measure at all.
        if (offset < 0 || offset >= box()->text().size())
            return {};
        const Characters& shown = characters();
        if (offset >= shown.count())
            return {};
        const QRect cursor = cursorRect();
        const qreal origin = cursor.x() - shown.left(shown.characterOf(box()->cursorPosition()));
        const int left = qRound(origin + shown.left(offset));
        const int right = qRound(origin + shown.left(offset + 1));
        return QRect(left, cursor.y(), right - left, cursor.height())
            .translated(box()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = box()->mapFromGlobal(point);
        return box()->rect().contains(local)
                   ? characters().characterOf(box()->cursorPositionAt(local))
                   : -1;
    }
    // A line edit scrolls to show its cursor.
    void scrollToSubstring(int start, int) override { setCursorPosition(start); }

    // Editing, as if typed: the box's own rules for what it holds apply. An edit that would
    // leave the text as it is does nothing: only a change of the text is a change.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override {
        const int at = std::clamp(offset, 0, characterCount());
        replaceText(at, at, text);
    }
    void replaceText(int start, int end, const QString& text) override {
        if (box()->isReadOnly())
            return;
        const Span span = characters().unitsOf(clamped(start, end));
        const QString replacement = wholeCharacters(text);
        if (QStringView(box()->text()).sliced(span.start, span.end - span.start) == replacement)
            return;
        box()->setSelection(span.start, span.end - span.start);
        box()->insert(replacement);
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    // What the box shows: its text, or the bullets that stand for a password.
    QString shownText() const { return box()->displayText(); }

    const Characters& characters() const {
        const QString shown = shownText();
        const QFont font = box()->font();
        if (!characters_ || !characters_->isFor(shown, font)) {
            characters_.emplace(shown, font);
            cursor_.reset();
        }
        return *characters_;
    }

    // The cursor's rectangle in the box. Qt finds it by laying out the text up to the cursor,
    // too slow to ask for each character of a range, so it is kept while the cursor stays, and
    // only until control returns to the event loop: the box scrolls its text at its next paint.
    // That is long enough for any one request of a screen reader.
    QRect cursorRect() const {
        const int cursor = box()->cursorPosition();
        if (!cursor_ || cursor_->unit != cursor) {
            if (!cursor_)
                QTimer::singleShot(0, &turn_, [this] { cursor_.reset(); });
            cursor_ = Cursor{cursor, box()->inputMethodQuery(Qt::ImCursorRectangle).toRect()};
        }
        return cursor_->rect;
    }

    TextParts parts(QAccessible::TextBoundaryType boundary) const {
        return TextParts(characters().text(), boundary);
    }
    // A character's first unit, the offset kept within the text.
    int unitAt(int offset) const {
        const Characters& shown = characters();
        return shown.unitOf(std::clamp(offset, 0, shown.count()));
    }

    // -1 for the end means the end, as for the Atk and AT-SPI callers.
    Span clamped(int start, int end) const {
        const int count = characterCount();
        end = end == -1 ? count : std::clamp(end, 0, count);
        return {std::clamp(start, 0, end), end};
    }

    QString answer(Span units, int* start, int* end) const {
        const Span span = characters().charactersOf(units);
        *start = span.start;
        *end = span.end;
        return characters().text().mid(units.start, units.end - units.start);
    }

    struct Cursor {
        int unit;
        QRect rect;
    };
    mutable std::optional<Characters> characters_;
    mutable std::optional<Cursor> cursor_;
    mutable QObject turn_; // what forgets the cursor, gone with this interface
};

} // namespace

QAccessibleInterface* lineEditAccessible(QLineEdit* box) {
    return new LineEditAccessible(box);
}

} // namespace accessibility
