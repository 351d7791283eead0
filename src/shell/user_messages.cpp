/*
 * Routes every dialog the program shows through one process-wide answerer when one is set, and
 * through a QMessageBox otherwise. askQuestion, showMessage, offerNextStep and showError each
 * check the answerer first. Tests that install one with setQuestionAnswerer therefore see each
 * text with its buttons, and no window opens. reportStatus builds on showError.
 */
#include "shell/user_messages.h"

#include <QApplication>
#include <QPushButton>

namespace tolvane::ui {
namespace {

// A function-local static, built on its first use and shared by every function below; it is empty
// until setQuestionAnswerer fills it.
QuestionAnswerer& answerer() {
  static QuestionAnswerer instance;
  return instance;
}

}  // namespace

QMessageBox::StandardButton askQuestion(QWidget* parent, const QString& text,
                                        QMessageBox::StandardButtons buttons) {
  if (answerer()) return answerer()(text, buttons);
  return QMessageBox::question(parent, QApplication::applicationDisplayName(), text, buttons);
}

void setQuestionAnswerer(QuestionAnswerer replacement) {
  answerer() = std::move(replacement);
}

void showMessage(QWidget* parent, const QString& text) {
  if (answerer())
    answerer()(text, QMessageBox::Ok);
  else
    QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
}

bool offerNextStep(QWidget* parent, const QString& text, const QString& actionText) {
  // The answerer knows no custom button, so Open stands for actionText; Ok or any other answer
  // means the step was not chosen.
  if (answerer()) return answerer()(text, QMessageBox::Ok | QMessageBox::Open) == QMessageBox::Open;
  QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                  parent);
  QPushButton* step = box.addButton(actionText, QMessageBox::AcceptRole);
  // Ok stays the default, so Enter only closes the message and the step needs its own click.
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
  // Any way of closing the box other than the step's button returns false.
  return box.clickedButton() == step;
}

void showError(QWidget* parent, const QString& text) {
  if (answerer())
    answerer()(text, QMessageBox::Ok);
  else
    QMessageBox::warning(parent, QApplication::applicationDisplayName(), text);
}

bool reportStatus(QWidget* parent, const Status& status) {
  if (status) return true;
  showError(parent, QString::fromStdString(status.error));
  return false;
}

}  // namespace tolvane::ui
