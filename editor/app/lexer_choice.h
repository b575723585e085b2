#pragma once
// The "Specification:" choice on its toolbar: the shipped ".lex" files and
// "(no lexer)". It shows the current document's specification and, when the
// user picks another, loads it into the document and analyses again with the
// caret, selection and scroll position kept.

#include <QStringList>
#include <QWidget>
#include <string>

class QComboBox;

namespace stylewick {

class AnalysisCycle;
class CssEditor;
class TCssRoot;

class LexerChoice : public QWidget {
  Q_OBJECT
public:
  LexerChoice(const std::string& specificationFolder, CssEditor& editor, AnalysisCycle& cycle,
                   QWidget* parent = nullptr);

  QComboBox& Combo() const { return *combo_; }
  // The shipped levels' names, without "(no lexer)", and the file of one.
  QStringList SpecificationNames() const;
  std::string SpecificationFile(const QString& name) const;
  // Reloads the current document's specification from lexFile (empty: none,
  // as "(no lexer)") and analyses again; the choice follows.
  void ChangeSpecification(const std::string& lexFile);

private:
  void Fill();
  void ShowDocument(const TCssRoot* document);

  std::string folder_;
  CssEditor& editor_;
  AnalysisCycle& cycle_;
  QComboBox* combo_;
};

}  // namespace stylewick
