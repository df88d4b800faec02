#include "form1.h"
#include "ui_form1.h"

#include "accessibility.h"
#include "dispatch.h"
#include "error_colour.h"
#include "log_caret.h"
#include "nb_change.h"
#include "one_line.h"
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
    std::string line;
    const auto error = runtime::dispatch([this, &line] {
        runtime::PlainTextEditBox result(ui->Result);
        line = NbChange(runtime::LineEditBox(ui->Nb), result);
    });
    const bool cut = oneLine_->takeCut();

    QString message; // beside Nb, and its accessible description
    QString announcement;
    if (error) {
        message = announcement = QString::fromUtf8(error->what());
    } else if (cut) {
        // The line begins with the long text itself: only its factors are worth hearing. They
        // follow the line's last " => ", since a factor list holds none.
        message = OneLine::cutMessage();
        announcement = message + QStringLiteral(". ") +
                       QString::fromStdString(line.substr(line.rfind(" => ") + 4));
    } else {
        announcement = QString::fromStdString(line);
    }
    showError(message);
    announcer_->announce(announcement);
}

void Form1::showError(const QString& message) {
    ui->Erreur->setText(message);
    ui->Nb->setAccessibleDescription(message);
}

// Against the window's own background, whichever palette the desktop gives it.
void Form1::colourErreur() {
    QPalette palette = ui->Erreur->palette();
    palette.setColor(QPalette::WindowText, errorColour(this->palette().color(QPalette::Window)));
    ui->Erreur->setPalette(palette);
}
