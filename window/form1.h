#pragma once

// The program's one window: the number box Nb, its label, and the results box Result, laid
// out in form1.ui. Every change of Nb's text runs NbChange; a run-time error it raises is
// shown beside Nb, in Erreur, until the next change that succeeds.

#include <QWidget>

#include <memory>

namespace Ui {
class Form1;
}

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

private:
    void onNbChanged();
    void showError(const QString& message);

    const std::unique_ptr<Ui::Form1> ui;
};
