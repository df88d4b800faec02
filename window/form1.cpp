#include "window/form1.h"
#include "ui_form1.h"

#include "accessibility/announcer.h"
#include "change/messages.h"
#include "change/nb_change.h"
#include "desktop/colours.h"
#include "desktop/widget_text_boxes.h"
#include "runtime/dispatch.h"
#include "window/log_caret.h"
#include "window/one_line.h"

#include <QEvent>

#include <limits>

namespace window {

Form1::Form1(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Form1>())
    , oneLine_(new OneLine(this))
    , announcer_(new accessibility::Announcer(this)) {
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
    change::NbChanged changed;
    const auto error = runtime::dispatch([this, &changed] {
        desktop::PlainTextEditBox result(ui->Result);
        changed = change::NbChange(desktop::LineEditBox(ui->Nb), result);
    });
    const bool cut = oneLine_->takeCut();

    std::string message; // beside Nb, and heard once: in the announcement
    std::string announcement;
    if (error) {
        message = announcement = change::refusal(error->kind());
    } else {
        // The line begins with the text as typed, a long one when cut: the ear gets the number.
        announcement = change::spokenResult(changed.number, changed.factors);
        if (cut) {
            message = change::textCut(OneLine::maximumLength);
            announcement = change::spokenAfter(message, announcement);
        }
    }
    ui->Erreur->setText(QString::fromStdString(message));
    announcer_->announce(QString::fromStdString(announcement));
}

// Against the window's own background, whichever palette the desktop gives it.
void Form1::colourErreur() {
    QPalette palette = ui->Erreur->palette();
    palette.setColor(QPalette::WindowText,
                     desktop::errorColour(this->palette().color(QPalette::Window)));
    ui->Erreur->setPalette(palette);
}

} // namespace window
