#pragma once
// Linked resources: "Expand URLs" and "Extract relative URLs" rewrite the
// stylesheet's addresses against its URL, each as one undo step; the
// "Download" submenu fetches the files the stylesheet or its page names.

#include <QObject>

#include "editor/app/feature_parts.h"

namespace stylewick {

class TCssRoot;

class TransferCommands : public QObject {
  Q_OBJECT
public:
  explicit TransferCommands(const FeatureParts& parts, QObject* parent = nullptr);

  // "Expand URLs": every address absolute against the document's URL.
  void ExpandUrls();
  // "Extract relative URLs": every address relative to it.
  void ExtractRelativeUrls();

private:
  // The shown document, analysed up to the editor's text; null (after the
  // notice) when it has no URL to work against.
  TCssRoot* DocumentWithUrl();
  void UpdateStates();

  FeatureParts parts_;
};

}  // namespace stylewick
