#pragma once
// Linked resources: "Expand URLs" and "Extract relative URLs" rewrite the
// stylesheet's addresses against its URL, each as one undo step; the
// "Download" submenu fetches the files the stylesheet or its page names; the
// File menu's "Upload", "Download" and "Start remote agent" work with the
// remote agent.

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/feature_parts.h"

namespace stylewick {

class HttpClient;
class IniRegistry;
class RemoteAgent;
class TCssRoot;
struct ResourceRow;
struct ResourceTarget;

class TransferCommands : public QObject {
  Q_OBJECT
public:
  explicit TransferCommands(const FeatureParts& parts, QObject* parent = nullptr);
  ~TransferCommands() override;

  // "Expand URLs": every address absolute against the document's URL.
  void ExpandUrls();
  // "Extract relative URLs": every address relative to it.
  void ExtractRelativeUrls();
  // "Download resources": the files the stylesheet's addresses name.
  void DownloadResources();
  // "Download HTML resources": the files its HTML page names.
  void DownloadHtmlResources();

  HttpClient& Client() const { return *client_; }
  RemoteAgent& Agent() const { return *agent_; }

private:
  // The shown document, analysed up to the editor's text; null (after the
  // notice) when it has no URL to work against.
  TCssRoot* DocumentWithUrl();
  void UpdateStates();
  void RunDownloads(const std::string& text, std::vector<ResourceRow> rows, const ResourceTarget& target);

  FeatureParts parts_;
  HttpClient* client_;
  std::unique_ptr<IniRegistry> registry_;
  RemoteAgent* agent_;
};

}  // namespace stylewick
