#pragma once
// Reading a document from its file and writing it back, with the user told
// what failed and why. Text an 8-bit code page cannot hold may be written as
// UTF-8 instead, if the user agrees.

#include <QString>
#include <string>

#include "desktop/dialog_service.h"

class QWidget;

namespace stylewick {

class TCssRoot;
struct TextFormat;

class DocumentFiles {
public:
  DocumentFiles(DialogService& dialogs, QWidget* window) : dialogs_(dialogs), window_(window) {}

  // Reads path in format into the document; a failure is told and leaves
  // the document's format as it was.
  bool Read(TCssRoot& document, const std::string& path, const TextFormat& format);
  // Writes the document to path; a failure is told and gives false.
  bool Write(TCssRoot& document, const std::string& path);

  void Tell(DialogService::Kind kind, const QString& text);
  DialogService::Answer Ask(const QString& text, bool withCancel);

private:
  DialogService& dialogs_;
  QWidget* window_;
};

}  // namespace stylewick
