#include "form1.h"
#include "ui_form1.h"

#include "dispatch.h"
#include "nb_change.h"
#include "widget_text_boxes.h"

Form1::Form1(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Form1>()) {
    ui->setupUi(this);
    connect(ui->Nb, &QLineEdit::textChanged, this, &Form1::onNbChanged);
}

void Form1::onNbChanged() {
    const auto error = runtime::dispatch([this] {
        runtime::PlainTextEditBox result(ui->Result);
        NbChange(runtime::LineEditBox(ui->Nb), result);
    });
    showError(error ? QString::fromUtf8(error->what()) : QString());
}

void Form1::showError(const QString& message) {
    ui->Erreur->setText(message);
    ui->Nb->setAccessibleDescription(message);
}

Form1::~Form1() = default;
