/*
 * Builds a fixed layout of the feedback form: captions, entry boxes, a progress bar with status
 * text laid over it, and a Send button. Sending is handed to a FeedbackMailer that the window
 * owns. The mailer reports back only through setProgress, setStatusText and setSendEnabled. It
 * also gets a post function that queues tasks onto this window's event loop. The constructor
 * leaves every caption empty, so showTexts must run before the window reads right.
 */
#include "ui/FeedbackWindow.h"

#include <QCloseEvent>
#include <QMetaObject>

#include "ui/Fonts.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

namespace {

// Captions are 80 by 18 pixels and start blank; showTexts fills them for the chosen language.
QLabel* makeCaption(QWidget* parent, int x, int y) {
  auto* label = new QLabel(parent);
  label->setGeometry(x, y, 80, 18);
  return label;
}

// All three entry boxes share the column at x 103, which leaves the captions at x 8 room to their
// left.
QLineEdit* makeLineBox(QWidget* parent, int x, int y) {
  auto* box = new QLineEdit(parent);
  box->setGeometry(x, y, 260, 18);
  // An 18-pixel box has no room for the style's inner margins around a 12-pixel font.
  box->setTextMargins(0, -2, 0, -2);
  return box;
}

}  // namespace

FeedbackWindow::FeedbackWindow(QWidget* owner, Shell& shell, std::function<Language()> language,
                               MailSettingsSource settings)
    : QWidget(owner, Qt::Window) {
  // Closing deletes the window, and mailer_ goes with it through its unique_ptr, so closeEvent
  // cancels the mailer first.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(380, 250);
  move(50, 50);

  subjectCaption_ = makeCaption(this, 8, 8);
  subjectBox_ = makeLineBox(this, 103, 8);
  descriptionCaption_ = makeCaption(this, 8, 46);
  descriptionBox_ = new QPlainTextEdit(this);
  descriptionBox_->setGeometry(103, 46, 260, 72);
  descriptionBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Without this, Tab would type a tab into the description instead of moving on to the e-mail
  // box.
  descriptionBox_->setTabChangesFocus(true);
  emailCaption_ = makeCaption(this, 8, 138);
  emailBox_ = makeLineBox(this, 103, 138);

  // The bar stays hidden until the mailer's first setProgress call.
  progress_ = new QProgressBar(this);
  progress_->setGeometry(15, 189, 250, 15);
  progress_->setRange(0, 100);
  progress_->setTextVisible(false);
  progress_->hide();
  // The status text lies over the progress bar and lets it show through.
  status_ = new QLabel(this);
  status_->setGeometry(40, 189, 200, 15);
  status_->setAttribute(Qt::WA_TranslucentBackground);
  status_->setAttribute(Qt::WA_TransparentForMouseEvents);
  status_->setAlignment(Qt::AlignCenter);
  status_->raise();

  send_ = new QPushButton(this);
  send_->setGeometry(298, 187, 60, 20);

  setTabOrder(subjectBox_, descriptionBox_);
  setTabOrder(descriptionBox_, emailBox_);
  setTabOrder(emailBox_, send_);

  // Whatever thread calls post, the task runs later on this window's thread, so mailer updates
  // touch the widgets only from there.
  auto post = [this](std::function<void()> task) {
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
  };
  mailer_ = std::make_unique<FeedbackMailer>(*this, shell, std::move(language), std::move(settings), std::move(post));
  // The boxes are read at click time, so edits made after an earlier send are included.
  connect(send_, &QPushButton::clicked, this, [this] {
    mailer_->sendFeedback(
        {fromQt(subjectBox_->text()), fromQt(descriptionBox_->toPlainText()), fromQt(emailBox_->text())});
  });
}

FeedbackWindow::~FeedbackWindow() = default;

void FeedbackWindow::showTexts(Language language) {
  QFont font = uiFont(toQt(translate(TextId::UiFace, language)));
  font.setPixelSize(12);
  setFont(font);
  setWindowTitle(toQt(translate(TextId::FeedbackTitle, language)));
  subjectCaption_->setText(toQt(translate(TextId::FeedbackSubject, language)));
  descriptionCaption_->setText(toQt(translate(TextId::FeedbackDescription, language)));
  emailCaption_->setText(toQt(translate(TextId::FeedbackEmail, language)));
  send_->setText(toQt(translate(TextId::FeedbackSend, language)));
}

void FeedbackWindow::setProgress(int percent) {
  progress_->setValue(percent);
  progress_->show();
  // Keeps the status label stacked above the bar, which was created before it.
  status_->raise();
}

void FeedbackWindow::setStatusText(const std::string& text) { status_->setText(toQt(text)); }

void FeedbackWindow::setSendEnabled(bool enabled) {
  // A disabled button hands its focus on to the subject box with the text
  // selected, where the next key would replace it: the window keeps it instead.
  if (!enabled && send_->hasFocus()) setFocus(Qt::OtherFocusReason);
  send_->setEnabled(enabled);
}

void FeedbackWindow::closeEvent(QCloseEvent* event) {
  // Sending stops before the base close handler lets the window be deleted.
  mailer_->cancel();
  QWidget::closeEvent(event);
}

}  // namespace vlq::ui
