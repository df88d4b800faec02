#pragma once

// The real window Form1 made as the program makes it, and reached as a person reaches it: by
// the keyboard, the mouse and the clipboard.

#include "tests/log_lines.h"
#include "window/application.h"
#include "window/form1.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <memory>

// Counts a widget's paints from its making: after a change that repaints the widget, the screen
// shows the change once one has come and the event loop has gone round.
class Paints : public QObject {
public:
    explicit Paints(QWidget* widget)
        : widget_(widget) {
        widget->installEventFilter(this);
    }
    ~Paints() override { widget_->removeEventFilter(this); }
    Paints(const Paints&) = delete;
    Paints& operator=(const Paints&) = delete;

    int count() const { return count_; }
    // Until one has come, for at most five seconds.
    bool wait() const {
        return QTest::qWaitFor([this] { return count_ > 0; }, 5000);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        count_ += event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget* const widget_;
    int count_ = 0;
};

// The widget painted now, and with it whatever of its window was waiting to be painted: Qt
// paints a window's every widget due in one pass.
inline bool paintedNow(QWidget* widget) {
    const Paints paints(widget);
    widget->update();
    return paints.wait();
}

class Form1Driver {
public:
    // Once per test program, as the program does it once: before any window.
    static void setUpOnce() { window::setUpApplication(); }

    Form1Driver()
        : window(std::make_unique<window::Form1>()) {
        window->show();
    }

    // Shown, then active: the window has the keyboard. Not qWaitForWindowActive, which on
    // Wayland, where a client cannot ask for activation, waits only for the window to be shown;
    // the compositor activates it a little later.
    bool isActive() {
        return QTest::qWaitForWindowExposed(window.get()) &&
               QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); });
    }

    QLineEdit* nb() const { return window->findChild<QLineEdit*>("Nb"); }
    QPlainTextEdit* result() const { return window->findChild<QPlainTextEdit*>("Result"); }
    QLabel* erreur() const { return window->findChild<QLabel*>("Erreur"); }

    // The results box's lines, top first.
    QStringList results() const {
        QStringList lines;
        for (QTextBlock block = result()->document()->begin(); block.isValid();
             block = block.next())
            lines << block.text();
        return lines;
    }
    // Those of a box that holds these results, as tests/log_lines.h has them.
    static QStringList logOf(std::deque<std::string> results) {
        QStringList lines;
        for (const std::string& line : ::logOf(std::move(results)))
            lines << QString::fromStdString(line);
        return lines;
    }

    void selectAllOfNb() const { QTest::keyClick(nb(), Qt::Key_A, Qt::ControlModifier); }
    void clearNb() const {
        selectAllOfNb();
        QTest::keyClick(nb(), Qt::Key_Backspace);
    }
    // Replaces Nb's whole text with the clipboard's, as Ctrl+A, Ctrl+V do.
    void pasteIntoNb(const QString& text) const {
        QApplication::clipboard()->setText(text);
        selectAllOfNb();
        QTest::keyClick(nb(), Qt::Key_V, Qt::ControlModifier);
    }

    // So many copies of the line above all that the log holds, as a long session leaves them.
    void putAboveTheLog(int lines, const QString& line) const {
        if (lines <= 0)
            return;
        QString log;
        for (int i = 0; i < lines; ++i)
            log += line + u'\n';
        result()->setPlainText(log + result()->toPlainText());
    }

    // A text of that size: words, as from a web page, or digits with nowhere to wrap.
    static QString pageOfText(qsizetype size, bool words = true) {
        const QString line =
            words ? QStringLiteral("Le nombre 360 se décompose en 2 ; 2 ; 2 ; 3 ; 5. ")
                  : QStringLiteral("1234567890");
        QString text;
        text.reserve(size + line.size());
        while (text.size() < size)
            text += line;
        text.truncate(size);
        return text;
    }

    // Opens the context menu of a box, by the mouse (a right click in its viewport) or by the
    // Menu key, reads it once it shows, and closes it. Nothing, if no menu showed within five
    // seconds.
    static QStringList readContextMenu(QWidget* box, QContextMenuEvent::Reason reason,
                                       const std::function<QStringList(QMenu*)>& read) {
        auto* const area = qobject_cast<QAbstractScrollArea*>(box);
        QWidget* const target = area && reason == QContextMenuEvent::Mouse ? area->viewport() : box;
        QStringList items;
        QDeadlineTimer deadline(5000);
        QTimer poll;
        // The menu runs an event loop of its own until it closes: this timer reads it there.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* const menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu)
                items = read(menu);
            if (menu || deadline.hasExpired()) {
                poll.stop();
                if (QWidget* const popup = QApplication::activePopupWidget())
                    popup->close();
            }
        });
        poll.start(10);
        // What a right click or the Menu key makes of itself on a desktop; QtTest's mouse and
        // key events do not go that way.
        const QPoint place(10, 10);
        QContextMenuEvent event(reason, place, target->mapToGlobal(place));
        giveInputFromTheCompositor();
        QApplication::sendEvent(target, &event);
        (void)QTest::qWaitFor([&] { return !poll.isActive(); }, 6000);
        return items;
    }

    // On Wayland a menu is a popup, which the compositor grants a window that has had input from
    // it, as the window a person right-clicks in has. From Qt 6.11 a menu opened before any
    // closes at once ("Failed to create grabbing popup"): a Shift pressed on the seat's keyboard,
    // through wtype, is that input. Each wait bounded.
    static void giveInputFromTheCompositor() {
        if (QGuiApplication::platformName() != QLatin1String("wayland"))
            return;
        ShiftSeen shift;
        QApplication::instance()->installEventFilter(&shift);
        QProcess wtype;
        wtype.start(QStringLiteral("wtype"), {QStringLiteral("-k"), QStringLiteral("Shift_L")});
        (void)wtype.waitForFinished(5000);
        (void)QTest::qWaitFor([&] { return shift.seen; }, 5000);
        QApplication::instance()->removeEventFilter(&shift);
    }

    // The items that the context menu of either box begins with, in French.
    static QStringList frenchEditItems() {
        return {"Annuler", "Rétablir",  "Couper",           "Copier",
                "Coller",  "Supprimer", "Tout sélectionner"};
    }

    const std::unique_ptr<window::Form1> window;

private:
    // Whether a Shift key came from the window system, not from QtTest.
    class ShiftSeen : public QObject {
    public:
        bool seen = false;

    protected:
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            if (event->type() == QEvent::KeyRelease && event->spontaneous() &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
                seen = true;
            return false;
        }
    };
};
