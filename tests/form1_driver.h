#pragma once

// The real window Form1 made as the program makes it, and reached as a person reaches it: by
// the keyboard, the mouse and the clipboard.

#include "application.h"
#include "form1.h"
#include "widget_text_boxes.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

class Form1Driver {
public:
    // Once per test program, as the program does it once: before any window.
    static void setUpOnce() { setUpApplication(); }

    Form1Driver()
        : window(std::make_unique<Form1>()) {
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

    // The results as the program reads them, lines ended by CR LF.
    QString results() const {
        return QString::fromStdString(runtime::PlainTextEditBox(result()).text());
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

    const std::unique_ptr<Form1> window;
};
