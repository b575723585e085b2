#pragma once
// Completion of property names and values as one types in the editor: the
// mode follows the caret (status panel 3 tells it), the list opens on
// Ctrl+Space, "List members", "Complete word" and a moment after ":" or a
// blank is typed, filters as one goes on typing, and inserts the chosen entry
// with its suffix. Entries that stand for a value dialog run the inspector's
// dialog and insert what it gives back.

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "editor/app/feature_parts.h"
#include "editor/core/completion_model.h"

class QLabel;
class QTimer;

namespace stylewick {

class CompletionPopup;
class InspectorHost;

class CodeCompletion : public QObject {
  Q_OBJECT
public:
  struct Parts : FeatureParts {
    InspectorHost* Inspector = nullptr;  // its value dialogs
    QLabel* ModePanel = nullptr;         // status panel 3
  };
  explicit CodeCompletion(const Parts& parts, QObject* parent = nullptr);
  ~CodeCompletion() override;

  // Section "Inspector" of the configuration; "AutocompleteDisabled" closes
  // the list, keeps it shut and disables both actions.
  void ApplySettings();
  // Opens the list at the caret (when it has entries); with completeWord a
  // single matching entry is accepted at once.
  void ShowList(bool completeWord);
  // Accepts the row (an index into the model's rows) as if chosen in the list.
  void Accept(int row);
  void Close();

  // How long after an accepting character the list opens by itself (500 ms;
  // tests set 0).
  void SetOpenDelay(int milliseconds);
  CompletionPopup& Popup() const { return *popup_; }
  const CompletionModel& Model() const { return model_; }
  bool IsOpen() const;

private:
  // Computes the list for the caret and shows it; afterTyping: only when the
  // character before the caret is one that opens the list.
  void Open(bool completeWord, bool afterTyping);
  void OnCaretMoved();
  void OnCharacterTyped(int character);
  void Refilter();
  void ShowMode(const CompletionContext& context);
  // The text the dialog of a special entry gives back; nothing when cancelled.
  std::optional<std::string> RunDialog(const SpecialEntry& special);

  Parts parts_;
  CompletionModel model_;
  CompletionSettings settings_;
  CompletionPopup* popup_ = nullptr;
  QTimer* openTimer_ = nullptr;
  bool disabled_ = false;
  bool autoSubmitValue_ = true;
  int wordStart_ = 0;
};

}  // namespace stylewick
