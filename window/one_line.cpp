#include "window/one_line.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

namespace window {

OneLine::OneLine(QLineEdit* box)
    : QValidator(box)
    , box_(box) {
    box->setValidator(this);
    // Whatever comes in past the guard below, as through assistive technology, the box cuts so
    // before it holds it. Its usual limit, 32,767, would cut first, and silently.
    box->setMaxLength(static_cast<int>(takenAtOnce));
    box->installEventFilter(this);
}

bool OneLine::breaksALine(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085':
    case u'\u2028':
    case u'\u2029':
    case u'\uFDD0':
    case u'\uFDD1':
        return true;
    default:
        return false;
    }
}

QValidator::State OneLine::validate(QString& text, int& position) const {
    if (std::any_of(text.cbegin(), text.cend(), breaksALine)) {
        QString mended;
        mended.reserve(text.size());
        int mendedPosition = position;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                if (i < position)
                    --mendedPosition; // two characters before the cursor became one
                continue;             // the LF that follows becomes the space
            }
            mended += breaksALine(text[i]) ? QChar(u' ') : text[i];
        }
        text = std::move(mended);
        position = mendedPosition;
    }
    if (text.size() > maximumLength) {
        // Never between the two halves of a character beyond the first 65,536.
        text.truncate(text[maximumLength - 1].isHighSurrogate() ? maximumLength - 1
                                                                : maximumLength);
        position = std::min(position, static_cast<int>(text.size()));
        emit textCut();
    }
    return Acceptable;
}

// Each way a long text comes in at once, but assistive technology's, which the box's own limit
// cuts: a paste by the keyboard (Ctrl+V, Shift+Insert), the context menu or X11's middle button,
// a drop, an input method's text. A text short enough is left to the box, which does as ever.
bool OneLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ || box_->isReadOnly())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
               pasteLong(QClipboard::Clipboard);
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
               QGuiApplication::clipboard()->supportsSelection() &&
               pasteLong(QClipboard::Selection);
    case QEvent::ContextMenu: {
        // The box's own menu, as it shows it, but for where "Coller" goes. Its item is known by
        // its text, as the box translates it (Qt 6.4 names none of the menu's items).
        QMenu* const menu = box_->createStandardContextMenu();
        const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* const action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) != paste)
                continue;
            disconnect(action, nullptr, box_, nullptr);
            connect(action, &QAction::triggered, this, &OneLine::pasteFromTheContextMenu);
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    case QEvent::Drop: {
        auto* const drop = static_cast<QDropEvent*>(event);
        const QString text = drop->mimeData()->text();
        if (text.size() <= room())
            return false;
        QMimeData cut;
        cut.setText(text.left(room()));
        QDropEvent again(drop->position(), drop->possibleActions(), &cut, drop->buttons(),
                         drop->modifiers());
        again.setDropAction(drop->dropAction());
        QCoreApplication::sendEvent(box_, &again);
        drop->setDropAction(again.dropAction());
        drop->setAccepted(again.isAccepted());
        return true;
    }
    case QEvent::InputMethod: {
        auto* const input = static_cast<QInputMethodEvent*>(event);
        if (input->commitString().size() <= room())
            return false;
        QInputMethodEvent again(input->preeditString(), input->attributes());
        again.setCommitString(input->commitString().left(room()), input->replacementStart(),
                              input->replacementLength());
        QCoreApplication::sendEvent(box_, &again);
        input->setAccepted(again.isAccepted());
        return true;
    }
    default:
        return false;
    }
}

// As much as the box takes in place of its selection: past it, Qt would cut the text itself, as
// it came in, and copy what it keeps once for every character it keeps.
qsizetype OneLine::room() const {
    return takenAtOnce - (box_->text().size() - box_->selectedText().size());
}

// A text too long for the box, pasted cut as the box pastes: in place of the selection, or, from
// X11's selection, where the middle button put the cursor. The cut clears the box's history.
bool OneLine::pasteLong(QClipboard::Mode mode) const {
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (mode == QClipboard::Selection)
        box_->deselect();
    if (text.size() <= room())
        return false;
    box_->insert(text.left(room()));
    return true;
}

void OneLine::pasteFromTheContextMenu() const {
    if (!pasteLong(QClipboard::Clipboard))
        box_->paste();
}

} // namespace window
