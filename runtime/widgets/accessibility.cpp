#include "accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <vector>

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

// The text's parts between two boundaries of the given kind, in UTF-16 units: the part that
// holds offset, or at the end of the text the last part, but for a character, of which there is
// none there; the part before it; the part after it. A line edit holds one line, so a line, a
// paragraph or no boundary at all are the whole text. Each is found in a fixed number of steps,
// none of which can fail to move.
class Parts {
public:
    Parts(const QString& text, QAccessible::TextBoundaryType boundary)
        : text_(text)
        , whole_(boundary == QAccessible::LineBoundary ||
                 boundary == QAccessible::ParagraphBoundary || boundary == QAccessible::NoBoundary)
        , character_(boundary == QAccessible::CharBoundary)
        , finder_(finderType(boundary), text) {}

    Span at(int offset) {
        const int length = static_cast<int>(text_.size());
        if (whole_)
            return {0, length};
        offset = std::clamp(offset, 0, length);
        if (offset == length)
            return {character_ ? length : previous(length), length};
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
    const bool character_;
    QTextBoundaryFinder finder_;
};

// A text in the units of AT-SPI, whose offsets count characters (code points) where Qt's
// strings count UTF-16 units, and where each of its characters stands when drawn in a font.
// Made once for a text and a font, in one pass over the text, so that converting an offset or
// placing a character then costs the same whatever the text's length. Each grapheme cluster
// (a letter and its combining accents, say) is measured as a whole: its first character is as
// wide as it, the others have no width. The text is taken as laid out
// from left to right, as the numbers that the box is for are.
class Characters {
public:
    Characters(const QString& text, const QFont& font)
        : text_(text)
        , font_(font) {
        const int length = static_cast<int>(text.size());
        units_.reserve(text.size() + 1);
        lefts_.reserve(text.size() + 1);
        const QFontMetricsF metrics(font);
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
        qreal x = 0;
        int clusterEnd = 0;
        for (int unit = 0; unit < length; unit += isPair(unit) ? 2 : 1) {
            units_.push_back(unit);
            lefts_.push_back(x);
            if (unit == clusterEnd) { // a cluster starts: x moves past it
                clusters.setPosition(unit);
                const auto next = clusters.toNextBoundary();
                clusterEnd = next < 0 ? length : static_cast<int>(next);
                x += clusterEnd - unit == 1
                         ? metrics.horizontalAdvance(text[unit])
                         : metrics.horizontalAdvance(text.mid(unit, clusterEnd - unit));
            }
        }
        units_.push_back(length);
        lefts_.push_back(x);
    }

    bool isFor(const QString& text, const QFont& font) const {
        // The same shared data is the same text, and is the common case: the box hands out its
        // one copy until its text changes. So for the font.
        const bool sameText =
            (text.constData() == text_.constData() && text.size() == text_.size()) || text == text_;
        return sameText && (font.isCopyOf(font_) || font == font_);
    }

    const QString& text() const { return text_; }
    int count() const { return static_cast<int>(units_.size()) - 1; }

    // The first unit of a character; at count(), the text's length.
    int unitOf(int character) const { return units_[static_cast<std::size_t>(character)]; }
    // The character that a unit belongs to; at the text's length, count().
    int characterOf(int unit) const {
        const auto after = std::upper_bound(units_.cbegin(), units_.cend(), unit);
        return static_cast<int>(after - units_.cbegin()) - 1;
    }
    Span unitsOf(Span characters) const {
        return {unitOf(characters.start), unitOf(characters.end)};
    }
    Span charactersOf(Span units) const {
        return {characterOf(units.start), characterOf(units.end)};
    }

    // The left edge of a character from the text's start; at count(), the text's width.
    qreal left(int character) const { return lefts_[static_cast<std::size_t>(character)]; }

private:
    bool isPair(int unit) const {
        return text_[unit].isHighSurrogate() && unit + 1 < text_.size() &&
               text_[unit + 1].isLowSurrogate();
    }

    const QString text_;
    const QFont font_;
    std::vector<int> units_;   // each character's first unit, then the text's length
    std::vector<qreal> lefts_; // each character's left edge, then the text's width
};

// Only whole characters: Qt's AT-SPI bridge (6.4, and its later sources alike) cuts the text of
// an InsertText call to the call's length, a count of characters, taken as UTF-16 units, which
// can leave the first half of a character beyond the first 65,536 at the end; such halves are
// dropped. To see it: InsertText(0, "😀", 1) over AT-SPI.
QString wholeCharacters(const QString& text) {
    QString whole;
    whole.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            whole.append(text[i]).append(text[i + 1]);
            ++i;
        } else if (!text[i].isSurrogate()) {
            whole.append(text[i]);
        }
    }
    return whole;
}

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

    Parts parts(QAccessible::TextBoundaryType boundary) const {
        return Parts(characters().text(), boundary);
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

namespace detail {

// Qt asks with each class name of the object, its own first, then its base classes'. Each test
// below matches an object only under its own class name, so that no interface is made for a
// widget in the middle of its destruction, which answers by then as one of its base classes.
// Every other widget, Qt's own windows among them (menus, dialogs, main windows), keeps Qt's
// interface.
QAccessibleInterface* accessibleFactory(const QString& key, QObject* object,
                                        const QMetaObject& window) {
    if (key == QLatin1String(QLineEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<QLineEdit*>(object));
    if (key == QLatin1String(window.className()))
        if (auto* const widget = qobject_cast<QWidget*>(object); widget && widget->isWindow())
            return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace detail

} // namespace runtime
