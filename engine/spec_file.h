#pragma once
// Specification files (".lex"): the CSS level a document is checked against,
// written in stylesheet syntax. LoadDictionary reads one into a document's
// dictionary; the completion rows are built from the loaded dictionary.

#include <string>
#include <vector>

namespace stylewick {

class TCssRoot;

// The fonts installed for the screen and the printer, for "&dynamic" value
// lists. Without a GUI both lists are empty.
class FontProvider {
public:
  virtual ~FontProvider() = default;
  virtual std::vector<std::string> ScreenFonts() const = 0;
  virtual std::vector<std::string> PrinterFonts() const = 0;
};
// Installs provider (null: the empty default); returns the previous one.
const FontProvider* SetFontProvider(const FontProvider* provider);

// Empties the document's dictionary and fills it from fileName: include lines
// expanded, the file parsed in lexer mode, every definition and section
// applied. Relative paths resolve against the file's folder. Throws FileError
// when the file cannot be read; the dictionary then stays empty.
void LoadDictionary(TCssRoot& document, const std::string& fileName);
// Leaves the document without any definitions and without a dictionary file.
void ClearDictionary(TCssRoot& document);

// Rows of the source editor's completion list, in its markup.
void PropertyCompletionRows(const TCssRoot& document, std::vector<std::string>& insertList,
                            std::vector<std::string>& displayList);
void ValueCompletionRows(const TCssRoot& document, const std::string& name, std::vector<std::string>& insertList,
                         std::vector<std::string>& displayList);

}  // namespace stylewick
