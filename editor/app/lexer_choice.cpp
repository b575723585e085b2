/*
 * Fills a combo box with "(no lexer)" followed by the .lex files of the specification folder, and
 * keeps its selection on the shown document's dictionary file. When the user activates an item,
 * the document's dictionary and its analysis are reloaded. ShowDocument runs on every
 * documentShown and after each change. ChangeSpecification syncs the document first and restores
 * the caret, anchor and top line after the reload.
 */
#include "editor/app/lexer_choice.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <filesystem>

#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/css_editor.h"
#include "engine/document.h"
#include "engine/spec_file.h"

namespace stylewick {

namespace {
// Always item 0 of the combo; it stands for an empty dictionary file name.
const char* const kNoLexer = "(no lexer)";
}

LexerChoice::LexerChoice(const std::string& specificationFolder, CssEditor& editor, AnalysisCycle& cycle,
                                   QWidget* parent)
    : QWidget(parent), folder_(specificationFolder), editor_(editor), cycle_(cycle), combo_(new QComboBox) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(tr(" Specification: "));
  label->setBuddy(combo_);
  layout->addWidget(label);
  layout->addWidget(combo_);
  combo_->setObjectName("LexerCombo");
  combo_->setToolTip(tr("Select a lexer for current file"));
  combo_->setAccessibleName(tr("Specification"));
  combo_->setMinimumContentsLength(14);
  Fill();
  connect(&cycle_, &AnalysisCycle::documentShown, this, &LexerChoice::ShowDocument);
  connect(combo_, &QComboBox::activated, this, [this](int index) {
    const std::string name = ToUtf8(combo_->itemText(index)) + ".lex";
    // The item text plus ".lex" under the folder gives the file, e.g. item "css2" gives
    // folder/css2.lex. Index 0 passes an empty path, which clears the dictionary.
    ChangeSpecification(index == 0 ? std::string() : (std::filesystem::path(folder_) / name).string());
    editor_.setFocus();
  });
}

void LexerChoice::Fill() {
  combo_->clear();
  combo_->addItem(kNoLexer);
  for (const QString& name : QDir(FromUtf8(folder_)).entryList({"*.lex"}, QDir::Files, QDir::Name))
    combo_->addItem(name.left(name.size() - 4));
}

QStringList LexerChoice::SpecificationNames() const {
  QStringList names;
  // Starts at 1 to skip "(no lexer)".
  for (int i = 1; i < combo_->count(); ++i) names << combo_->itemText(i);
  return names;
}

std::string LexerChoice::SpecificationFile(const QString& name) const { return folder_ + "/" + ToUtf8(name) + ".lex"; }

void LexerChoice::ShowDocument(const TCssRoot* document) {
  if (!document) return;
  const std::string& file = document->DictionaryFileName;
  const QString name = FromUtf8(std::filesystem::path(file).stem().string());
  // A name missing from the list gives -1 from findText, which max turns into 0, "(no lexer)". The
  // blocker keeps the combo's signals silent while the choice follows the document.
  const int index = file.empty() ? 0 : combo_->findText(name);
  QSignalBlocker block(combo_);
  combo_->setCurrentIndex(std::max(0, index));
}

void LexerChoice::ChangeSpecification(const std::string& lexFile) {
  TCssRoot* document = cycle_.Document();
  if (!document) return;
  // The document is brought up to date with the editor text before its dictionary changes. The
  // caret, anchor and top line are read before the reload so they can be put back after it.
  cycle_.SyncDocument();
  const int caret = editor_.CaretOffset();
  const int anchor = int(editor_.SendScintilla(QsciScintillaBase::SCI_GETANCHOR));
  const int top = editor_.firstVisibleLine();
  if (lexFile.empty()) {
    ClearDictionary(*document);  // "(no lexer)"
  } else {
    try {
      LoadDictionary(*document, lexFile);
    } catch (const std::exception&) {
      // A file that cannot be read still names the document's choice.
      document->DictionaryFileName = lexFile;
    }
  }
  cycle_.ReloadAnalysis();
  ShowDocument(document);
  // Passing anchor then caret keeps the selection's direction. The node at the caret is then
  // selected again, as after a key move.
  editor_.SelectRange(anchor, caret);
  editor_.setFirstVisibleLine(top);
  cycle_.SelectNodeAtCaret(CaretMove::Key);
}

}  // namespace stylewick
