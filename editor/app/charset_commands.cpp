/*
 * Applies a character set and code page chosen under View > Charset to the current document. The
 * CharsetMenu asks cycle_ for the current document's charset each time it fills. Its charsetChosen
 * signal feeds SetCharset, which updates the document and emits charsetChanged. Nothing happens
 * when there is no document, or when both values are unchanged.
 */
#include "editor/app/charset_commands.h"

#include <QMenu>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/charset_menu.h"
#include "editor/app/css_editor.h"
#include "editor/app/main_actions.h"
#include "engine/document.h"
#include "services/text_encoding.h"

namespace stylewick {

CharsetCommands::CharsetCommands(MainActions& actions, AnalysisCycle& cycle, CssEditor& editor,
                                 DialogService& dialogs, QWidget* window)
    : QObject(window), cycle_(cycle), editor_(editor), dialogs_(dialogs), window_(window) {
  auto* menu = new CharsetMenu(dialogs_, window);
  menu->setTitle(tr("Charset"));
  // With no document open, the menu checks kSystemCharset.
  menu->SetCurrentSource([this] { return cycle_.Document() ? cycle_.Document()->Charset : kSystemCharset; });
  connect(menu, &CharsetMenu::charsetChosen, this, &CharsetCommands::SetCharset);
  actions.Menu("View")->insertMenu(actions.Action("actSwitchLineal"), menu);
}

void CharsetCommands::SetCharset(int charset, int codePage) {
  TCssRoot* current = cycle_.Document();
  if (!current) return;
  TCssRoot& document = *current;
  if (document.Charset == charset && document.CodePage == codePage) return;
  if (document.Format == FileFormat::EightBit && codePage != document.CodePage) {
    // The bytes of an 8-bit text stay what they are; the new code page reads
    // them as other characters, and writes the same bytes back.
    cycle_.SyncDocument();
    std::string text;
    try {
      // The text is encoded with the old code page and decoded with the new one, so the bytes stay
      // the same. If either step throws, the error is shown and the charset and code page stay as
      // they were.
      const std::string bytes = EncodeFileText(document.Source, document.Format, document.CodePage, true);
      text = DecodeFileText(bytes, document.Format, codePage);
    } catch (const std::exception& e) {
      dialogs_.Notify(window_, DialogService::Kind::Error, FromUtf8(e.what()));
      return;
    }
    document.Charset = charset;
    document.CodePage = codePage;
    // The editor is touched only when the new page reads the bytes as different characters. A
    // modified document gets a whole-range replace; an unmodified one gets PutText.
    if (text != document.Source) {
      if (document.Modified()) cycle_.ReplaceRange(0, editor_.TextLength(), text);  // one undo step
      else cycle_.PutText(text);
    }
  } else {
    // For other formats, or for a charset change on the same code page, only the two values change
    // and the text stays.
    document.Charset = charset;
    document.CodePage = codePage;
  }
  emit charsetChanged();
}

}  // namespace stylewick
