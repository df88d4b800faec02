#include "form1.h"
#include "ui_form1.h"

#include "announcer.h"
#include "dispatch.h"
#include "error_colour.h"
#include "log_caret.h"
#include "nb_change.h"
#include "one_line.h"
#include "spoken_result.h"
#include "widget_text_boxes.h"

#include <QEvent>

#include <limits>

Form1::Form1(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Form1>())
    , oneLine_(new OneLine(this))
    , announcer_(new runtime::Announcer(this)) {
    ui->setupUi(this);
    // OneLine cuts a long text, and says so; the box's own limit would cut it first, silently.
    ui->Nb->setMaxLength(std::numeric_limits<int>::max());
    ui->Nb->setValidator(oneLine_);
    new LogCaret(ui->Result); // the keyboard enters the log at its newest line
    colourErreur();
    connect(ui->Nb, &QLineEdit::textChanged, this, &Form1::onNbChanged);
}

Form1::~Form1() = default;

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        colourErreur();
    QWidget::changeEvent(event);
}

void Form1::onNbChanged() {
    NbChanged change;
    const auto error = runtime::dispatch([this, &change] {
        runtime::PlainTextEditBox result(ui->Result);
        change = NbChange(runtime::LineEditBox(ui->Nb), result);
    });
    const bool cut = oneLine_->takeCut();

    QString message; // beside Nb
    QString announcement;
    if (error) {
        message = announcement = QString::fromUtf8(error->what());
    } else {
        // The line begins with the text as typed, a long one when cut: the ear gets the number.
        announcement = QString::fromStdString(spokenResult(change.number, change.factors));
        if (cut) {
            message = OneLine::cutMessage();
            announcement = message + QStringLiteral(". ") + announcement;
        }
    }
    showError(message);
    announcer_->announce(announcement);
}

// Shown only: assistive technology hears it as the change's announcement, once.
void Form1::showError(const QString& message) {
    ui->Erreur->setText(message);
}

// Against the window's own background, whichever palette the desktop gives it.
void Form1::colourErreur() {
    QPalette palette = ui->Erreur->palette();
    palette.setColor(QPalette::WindowText, errorColour(this->palette().color(QPalette::Window)));
    ui->Erreur->setPalette(palette);
}
