#pragma once
// "Print options": what to print (the whole file or the selected block),
// how (margin, line numbers, syntax colours, wrapping, header and page
// numbers) and which pages. "Apply" and "OK" hand the options over; the
// printer's own settings sit behind "Settings".

#include <QDialog>
#include <optional>

#include "editor/core/print_options.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace stylewick {

class PrintOptionsDialog : public QDialog {
  Q_OBJECT
public:
  // fileName is shown without its folder; "Print selected block" is offered
  // only with a selection; pageCount bounds the pages.
  PrintOptionsDialog(const QString& fileName, bool hasSelection, const PrintChoice& choice, int pageCount,
                     QWidget* parent = nullptr);

  // The options as set now; the margin text read as LeftMarginFromText does.
  PrintChoice Choice() const;
  // The pages asked for; none for "All pages".
  std::optional<PageSpan> Pages() const;
  // New bounds for the pages; a last page that was the count follows it.
  void SetPageCount(int count);
  int PageCount() const { return pageCount_; }

  QLineEdit* FileNameField() const { return fileName_; }
  QCheckBox* SelectedBlockBox() const { return selectedBlock_; }
  QLineEdit* LeftMarginEdit() const { return leftMargin_; }
  QCheckBox* LineNumbersBox() const { return lineNumbers_; }
  QCheckBox* SyntaxPrintBox() const { return syntaxPrint_; }
  QCheckBox* UseColorBox() const { return useColor_; }
  QCheckBox* WrapLinesBox() const { return wrapLines_; }
  QCheckBox* HeaderBox() const { return header_; }
  QRadioButton* AllPagesButton() const { return allPages_; }
  QRadioButton* PagesFromButton() const { return pagesFrom_; }
  QSpinBox* FirstPageBox() const { return firstPage_; }
  QSpinBox* LastPageBox() const { return lastPage_; }
  QPushButton* SettingsButton() const { return settings_; }
  QPushButton* ApplyButton() const { return apply_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

signals:
  // "Apply", and "OK" before the dialog closes.
  void applied(const PrintChoice& choice);
  void settingsRequested();

private:
  QWidget* FileGroup(const QString& fileName, bool hasSelection);
  QWidget* OptionsGroup(const PrintChoice& choice);
  QWidget* PagesGroup();
  QWidget* ButtonRow();

  QLineEdit* fileName_ = nullptr;
  QCheckBox* selectedBlock_ = nullptr;
  QLineEdit* leftMargin_ = nullptr;
  QCheckBox* lineNumbers_ = nullptr;
  QCheckBox* syntaxPrint_ = nullptr;
  QCheckBox* useColor_ = nullptr;
  QCheckBox* wrapLines_ = nullptr;
  QCheckBox* header_ = nullptr;
  QRadioButton* allPages_ = nullptr;
  QRadioButton* pagesFrom_ = nullptr;
  QSpinBox* firstPage_ = nullptr;
  QSpinBox* lastPage_ = nullptr;
  QPushButton* settings_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  int pageCount_ = 1;
};

}  // namespace stylewick
