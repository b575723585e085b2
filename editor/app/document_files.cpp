/*
 * Reads and writes TCssRoot documents through their own load and save calls, and turns each caught
 * exception into an error message box instead of letting it propagate. Reading sets the requested
 * text format first and restores the previous format on failure. On an 8-bit document, an encoding
 * failure is offered one retry as UTF-8 without byte order mark; the old format comes back if that
 * write fails too.
 */
#include "editor/app/document_files.h"

#include "desktop/utf8_text.h"
#include "engine/document.h"
#include "services/file_io.h"
#include "services/text_encoding.h"

namespace stylewick {

void DocumentFiles::Tell(DialogService::Kind kind, const QString& text) { dialogs_.Notify(window_, kind, text); }

DialogService::Answer DocumentFiles::Ask(const QString& text, bool withCancel) {
  return dialogs_.Ask(window_, text, withCancel);
}

bool DocumentFiles::Read(TCssRoot& document, const std::string& path, const TextFormat& format) {
  // The document reads with its own format fields; a failed read gives the old ones back.
  const TextFormat old = TextFormatOf(document);
  SetTextFormat(document, format);
  try {
    document.LoadFromFile(path);
    return true;
  } catch (const std::exception& e) {
    SetTextFormat(document, old);
    Tell(DialogService::Kind::Error, FromUtf8(e.what()));
    return false;
  }
}

bool DocumentFiles::Write(TCssRoot& document, const std::string& path) {
  try {
    document.SaveToFile(path);
    return true;
  } catch (const FileError& e) {
    Tell(DialogService::Kind::Error, FromUtf8(e.what()));
    return false;
  } catch (const EncodingError& e) {
    const std::string reason = "Cannot write \"" + path + "\": " + e.what();
    // Only 8-bit documents get the UTF-8 offer; an encoding failure in any other format is
    // reported and ends the write.
    if (document.Format != FileFormat::EightBit) {
      Tell(DialogService::Kind::Error, FromUtf8(reason));
      return false;
    }
    // Not a dead end: UTF-8 holds every character.
    if (Ask(FromUtf8(reason + ".\nSave it as UTF-8 instead?"), false) != DialogService::Answer::Yes) return false;
    const TextFormat old = TextFormatOf(document);
    document.Format = FileFormat::Utf8;
    document.NoByteOrderMark = true;
    // The nested call sees the UTF-8 format, so it never takes this branch again and cannot
    // recurse further.
    if (Write(document, path)) return true;
    SetTextFormat(document, old);
    return false;
  } catch (const std::exception& e) {
    Tell(DialogService::Kind::Error, FromUtf8("Cannot write \"" + path + "\": " + e.what()));
    return false;
  }
}

}  // namespace stylewick
