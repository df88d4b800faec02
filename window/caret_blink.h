#pragma once

// The carets of the window's boxes stop blinking after a rest without input, as GTK's do after
// ten seconds, and stay shown, steady, until the next key or click, when they blink again. A
// caret that blinks for ever wakes the program twice a second, and Qt's number box lays out its
// whole text again at each blink (Qt 6.4 to 6.8: 7.8 ms a blink with 32,767 characters in it,
// seen with perf on an idle window). The desktop's own blink time stays the carets' whenever
// they blink, 0 for none.

#include <QObject>
#include <QTimer>

#include <chrono>

class QWidget;

namespace window {

class CaretBlink final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds gtkRest{10'000};

    // Belongs to the window, and hears the input of its whole application.
    explicit CaretBlink(QWidget* window);
    ~CaretBlink() override;

    // How long the carets blink after the last key or click.
    void setRest(std::chrono::milliseconds rest);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rest(bool resting);

    QTimer rest_;
    bool resting_ = false;
};

} // namespace window
