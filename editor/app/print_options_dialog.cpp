/*
 * Builds the "Print options" dialog from a PrintChoice and reads it back: a read-only file name,
 * the selected-block box, the formatting boxes with the margin text, and a page range bounded by
 * the page count. Apply and OK send the current Choice through applied, and OK then closes the
 * dialog; Settings is only signalled, for a listener to handle. SetPageCount moves the range's
 * bounds, and Pages turns the range into a span, or into none for all pages.
 */
#include "editor/app/print_options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/utf8_text.h"

namespace stylewick {
namespace {

template <class Widget>
Widget* Named(Widget* widget, const char* objectName, const QString& accessibleName) {
  widget->setObjectName(objectName);
  widget->setAccessibleName(accessibleName);
  return widget;
}

QCheckBox* CheckBox(const QString& text, const char* objectName, bool checked, QWidget* parent) {
  // The box's text doubles as its accessible name.
  auto* box = Named(new QCheckBox(text, parent), objectName, text);
  box->setChecked(checked);
  return box;
}

}  // namespace

PrintOptionsDialog::PrintOptionsDialog(const QString& fileName, bool hasSelection, const PrintChoice& choice,
                                       int pageCount, QWidget* parent)
    : QDialog(parent), pageCount_(std::max(1, pageCount)) {
  setObjectName("PrintOptionsDialog");
  setWindowTitle("Print options");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FileGroup(fileName, hasSelection));
  layout->addWidget(OptionsGroup(choice));
  layout->addWidget(PagesGroup());
  layout->addWidget(ButtonRow());
  ok_->setFocus();
}

QWidget* PrintOptionsDialog::FileGroup(const QString& fileName, bool hasSelection) {
  auto* group = Named(new QGroupBox("File to print", this), "gbFile", "File to print");
  // The name is shown as PrintHeaderText makes it, and it cannot be edited.
  fileName_ = Named(new QLineEdit(FromUtf8(PrintHeaderText(ToUtf8(fileName))), group),
                    "edFileName", "File name");
  fileName_->setReadOnly(true);
  selectedBlock_ = CheckBox("Print selected block", "chkSelectedBlock", hasSelection, group);
  // Without a selection the box is unchecked and greyed, and Choice then reports no selected
  // block.
  selectedBlock_->setEnabled(hasSelection);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(fileName_);
  layout->addWidget(selectedBlock_);
  return group;
}

QWidget* PrintOptionsDialog::OptionsGroup(const PrintChoice& choice) {
  auto* group = Named(new QGroupBox("Options", this), "gbOptions", "Options");
  // The margin is plain text, read back by LeftMarginFromText in Choice.
  leftMargin_ = Named(new QLineEdit(QString::number(choice.LeftMargin), group), "edLeftMargin", "Left margin (mm)");
  lineNumbers_ = CheckBox("Line numbers", "chkLineNumbers", choice.LineNumbers, group);
  syntaxPrint_ = CheckBox("Syntax print", "chkSyntaxPrint", choice.SyntaxPrint, group);
  useColor_ = CheckBox("Use color", "chkUseColor", choice.UseColor, group);
  wrapLines_ = CheckBox("Wrap lines", "chkWrapLines", choice.WrapLines, group);
  header_ = CheckBox("Header / Page number", "chkHeader", choice.HeaderAndPageNumber, group);

  auto* margin = new QHBoxLayout;
  auto* label = new QLabel("Left margin", group);
  label->setBuddy(leftMargin_);
  margin->addWidget(label);
  margin->addWidget(leftMargin_);
  margin->addWidget(new QLabel("mm", group));
  auto* layout = new QVBoxLayout(group);
  layout->addLayout(margin);
  for (QCheckBox* box : {lineNumbers_, syntaxPrint_, useColor_, wrapLines_, header_}) layout->addWidget(box);
  return group;
}

QWidget* PrintOptionsDialog::PagesGroup() {
  auto* group = Named(new QGroupBox("Pages to print", this), "gbPages", "Pages to print");
  allPages_ = Named(new QRadioButton("All pages", group), "rbAllPages", "All pages");
  pagesFrom_ = Named(new QRadioButton("Pages from", group), "rbPagesFrom", "Pages from");
  firstPage_ = Named(new QSpinBox(group), "sbFirstPage", "First page");
  lastPage_ = Named(new QSpinBox(group), "sbLastPage", "Last page");
  // Both boxes start at the full range, 1 to pageCount_, with All pages chosen.
  for (QSpinBox* box : {firstPage_, lastPage_}) box->setRange(1, pageCount_);
  firstPage_->setValue(1);
  lastPage_->setValue(pageCount_);
  allPages_->setChecked(true);
  const auto follow = [this] {
    firstPage_->setEnabled(pagesFrom_->isChecked());
    lastPage_->setEnabled(pagesFrom_->isChecked());
  };
  connect(pagesFrom_, &QRadioButton::toggled, this, follow);
  // Run once here because the toggled signal has not fired yet, so the spin boxes start disabled.
  follow();

  auto* layout = new QVBoxLayout(group);
  layout->addWidget(allPages_);
  auto* range = new QHBoxLayout;
  range->addWidget(pagesFrom_);
  range->addWidget(firstPage_);
  range->addWidget(new QLabel("to", group));
  range->addWidget(lastPage_);
  range->addStretch();
  layout->addLayout(range);
  return group;
}

QWidget* PrintOptionsDialog::ButtonRow() {
  auto* row = new QWidget(this);
  settings_ = Named(new QPushButton("&Settings", row), "btnSettings", "Settings");
  apply_ = Named(new QPushButton("&Apply", row), "btnApply", "Apply");
  ok_ = Named(new QPushButton("&OK", row), "btnOk", "OK");
  cancel_ = Named(new QPushButton("&Cancel", row), "btnCancel", "Cancel");
  ok_->setDefault(true);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(settings_);
  layout->addStretch();
  for (QPushButton* button : {apply_, ok_, cancel_}) layout->addWidget(button);

  connect(settings_, &QPushButton::clicked, this, &PrintOptionsDialog::settingsRequested);
  connect(apply_, &QPushButton::clicked, this, [this] { emit applied(Choice()); });
  connect(ok_, &QPushButton::clicked, this, [this] {
    // applied is sent before accept, so a listener gets the final choice before the dialog closes.
    emit applied(Choice());
    accept();
  });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  return row;
}

PrintChoice PrintOptionsDialog::Choice() const {
  PrintChoice choice;
  // A box that is checked but disabled does not count.
  choice.SelectedBlock = selectedBlock_->isEnabled() && selectedBlock_->isChecked();
  choice.LineNumbers = lineNumbers_->isChecked();
  choice.SyntaxPrint = syntaxPrint_->isChecked();
  choice.UseColor = useColor_->isChecked();
  choice.WrapLines = wrapLines_->isChecked();
  choice.HeaderAndPageNumber = header_->isChecked();
  choice.LeftMargin = LeftMarginFromText(leftMargin_->text().toStdString());
  return choice;
}

std::optional<PageSpan> PrintOptionsDialog::Pages() const {
  // None means all pages.
  if (!pagesFrom_->isChecked()) return std::nullopt;
  return PagesToPrint(firstPage_->value(), lastPage_->value(), pageCount_);
}

void PrintOptionsDialog::SetPageCount(int count) {
  // The last page follows the count only when it was at the old end: with 3 pages and the last
  // page at 3, a count of 5 makes it 5, while a last page of 2 stays 2.
  const bool lastFollows = lastPage_->value() == pageCount_;
  pageCount_ = std::max(1, count);
  // setRange also pulls a value outside the new range back in: a last page of 2 with a new count
  // of 1 becomes 1.
  for (QSpinBox* box : {firstPage_, lastPage_}) box->setRange(1, pageCount_);
  if (lastFollows) lastPage_->setValue(pageCount_);
}

}  // namespace stylewick
