#include "window/form1.h"
#include "ui_form1.h"

#include "accessibility/announcer.h"
#include "change/nb_change.h"
#include "desktop/colours.h"
#include "desktop/still_scroll_bar.h"
#include "window/caret_blink.h"
#include "window/log_caret.h"
#include "window/one_line.h"

#include <QEvent>
#include <QTextCursor>
#include <QTextDocument>

#include <cstddef>
#include <optional>
#include <utility>

namespace window {

Form1::Form1(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Form1>())
    , announcer_(new accessibility::Announcer(this)) {
    ui->setupUi(this);
#ifdef Q_OS_WIN
    // Its size is fixed: a thin frame, without the edges that would show resize arrows, and no
    // maximise button. Linux's window managers already draw such a window so.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
#endif
    // Nb's validator cuts a long text as Qt checks it, before the text is Nb's; the change that
    // Qt then makes of it, at once, takes the news.
    connect(new OneLine(ui->Nb), &OneLine::textCut, this, [this] { nbTextCut_ = true; });
    new LogCaret(ui->Result); // the keyboard enters the log at its newest line
    new CaretBlink(this);     // at rest after ten seconds without input
    ui->Result->setVerticalScrollBar(new desktop::StillScrollBar); // drawn as its slider moves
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
    const std::optional<std::size_t> cutAt =
        std::exchange(nbTextCut_, false) ? std::optional<std::size_t>(OneLine::maximumLength)
                                         : std::nullopt;
    const change::NbChanged changed = change::NbChange(ui->Nb->text().toStdString(), cutAt);
    if (changed.line)
        AjouterResultat(QString::fromStdString(*changed.line));
    ui->Erreur->setText(QString::fromStdString(changed.message)); // heard once: in the announcement
    announcer_->announce(QString::fromStdString(changed.announcement));
}

// Above all that Result holds, the heading it starts with and whatever the user typed there
// included: one block of its document, through a cursor of its own, so that a line costs the
// same whatever the log already holds. It leaves no step in the undo history: the program's
// lines cannot pile up in memory, and an undo in the box never takes a result away (the
// history of the user's own edits ends there).
void Form1::AjouterResultat(const QString& line) {
    QTextDocument* const log = ui->Result->document();
    const bool undoable = log->isUndoRedoEnabled();
    log->setUndoRedoEnabled(false);
    QTextCursor top(log);
    // One edit, so that the document's layout hears of one change and lays out only what it
    // shows; the '\n' is the break between the line's block and the one below.
    top.beginEditBlock();
    top.insertText(line + u'\n');
    top.endEditBlock();
    log->setUndoRedoEnabled(undoable);
}

// Against the window's own background, whichever palette the desktop gives it.
void Form1::colourErreur() {
    QPalette palette = ui->Erreur->palette();
    palette.setColor(QPalette::WindowText,
                     desktop::errorColour(this->palette().color(QPalette::Window)));
    ui->Erreur->setPalette(palette);
}

} // namespace window
