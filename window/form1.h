#pragma once

// The program's one window: the number box Nb, its label, and the results box Result, laid
// out in form1.ui. Every change of Nb's text runs NbChange, and AjouterResultat puts its line
// at the top of Result. Erreur, beside Nb, says why a change put no line in the log, or that a
// text too long for Nb was cut, until the next change that succeeds; it is red, as legible in a
// dark theme as in a light one. Each result, and each such message, is also announced to
// assistive technology, without moving the focus. The two boxes draw their text unshaped where
// its script does not need shaping (form1.ui): kerning is cosmetic for the numbers they hold,
// and shaping a full box's text at each key and paint was half the cost of a change.

#include <QWidget>

#include <memory>

namespace Ui {
class Form1;
}
namespace accessibility {
class Announcer;
}

namespace window {

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void onNbChanged();
    void AjouterResultat(const QString& line);
    void colourErreur();

    const std::unique_ptr<Ui::Form1> ui;
    accessibility::Announcer* const announcer_;
    bool nbTextCut_ = false; // Nb cut the text that came in: news for the change that follows
};

} // namespace window
