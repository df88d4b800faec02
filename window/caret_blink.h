#pragma once

// The carets of the window's boxes stop blinking after a rest without input, as GTK's do after
// ten seconds, and stay shown, steady, until the next key or click, when they blink again. Qt's
// carets blink for as long as the box has the focus, waking the program twice a second, and Qt
// 6.4's number box measures its whole text again at each blink: with 32,767 characters in it,
// the idle window took 1.7 % of a CPU (bench/desktop_session, idle), and with "15" in it 0.12 %
// (bench/startup_time --idle): a laptop's battery for nothing. The desktop's own blink time
// stays the carets' whenever they blink, 0 for none.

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
