#pragma once
// The online validator: "W3C Validator options" edits section "W3C";
// "W3C CSS Validator" sends the shown stylesheet to the validation service
// and joins its findings to the document's messages, source "W3C Validator".
// One validation runs at a time, asynchronously, with the progress window
// shown; a failure leaves the messages as they were and says what failed.

#include <QObject>
#include <QPointer>

#include "editor/app/feature_parts.h"

namespace stylewick {

class FetchRequest;
class HttpClient;
class InfoPanel;
class TCssRoot;
class ValidatorProgressWindow;
struct ValidatorSettings;

class ValidatorCommands : public QObject {
  Q_OBJECT
public:
  struct Parts : FeatureParts {
    InfoPanel* Info = nullptr;
  };

  ValidatorCommands(const Parts& parts, QObject* parent = nullptr);
  ~ValidatorCommands() override;

  // "W3C Validator options": the dialog on the stored options; OK stores them.
  void EditOptions();
  // "W3C CSS Validator".
  void Validate();
  // Ends the running validation without a word.
  void Abort();
  bool Running() const;

  HttpClient& Client() const { return *client_; }
  // Null until the first validation.
  ValidatorProgressWindow* Progress() const { return progress_; }

private:
  ValidatorSettings& Settings() const;
  ValidatorProgressWindow& ProgressWindow();
  void Follow(FetchRequest& request);
  void Finished(FetchRequest& request);
  void DocumentClosed(const TCssRoot* document);

  Parts parts_;
  HttpClient* client_;
  ValidatorProgressWindow* progress_ = nullptr;
  QPointer<FetchRequest> request_;
  TCssRoot* document_ = nullptr;  // the document the running request is for
};

}  // namespace stylewick
