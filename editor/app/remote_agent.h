#pragma once
// The remote agent, an outside program that uploads files to a web server and
// fetches them for the editor. Commands go as frames to the agent's channel
// server; what the agent sends arrives at the editor's instance server (see
// SingleInstance) and is carried out from the event loop once no modal
// dialog is open.

#include <QObject>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <string>

#include "editor/app/feature_parts.h"

class QAction;

namespace stylewick {

class RegistryAccess;
struct AgentCommand;

class RemoteAgent : public QObject {
  Q_OBJECT
public:
  // The agent's program path is read from the registry once.
  RemoteAgent(const FeatureParts& parts, const RegistryAccess& registry, QObject* parent = nullptr);
  ~RemoteAgent() override;

  // Reads the program path again (the window reads it once, when it is made).
  void ReadProgramPath(const RegistryAccess& registry);
  bool ProgramExists() const;
  // The agent's server answers now.
  bool IsRunning() const;

  // File menu opening: "Upload" and "Download" show when the program exists
  // and work while it runs; "Start remote agent" shows when it exists and
  // does not run.
  void UpdateMenu(QAction& upload, QAction& download, QAction& start) const;
  void StartProgram();
  // File › "Download".
  void Download();
  // File › "Upload": the shown document, saved first.
  void Upload();

  // A frame from the agent, as the editor's instance server hands it over;
  // false for a kind the editor does not know.
  bool Receive(uint32_t kind, const QByteArray& bytes);

signals:
  // A line for the "Status info" log.
  void logged(const QString& line);

private:
  struct Pending {
    uint32_t Kind;
    QByteArray Bytes;
  };
  void Send(const AgentCommand& command);
  void CarryOut();
  void CarryOut(uint32_t kind, const QByteArray& bytes);
  void OpenDownloaded(const std::string& file, const std::string& address);
  // Where an unnamed document's copy is written; FileError when the private
  // temporary folder cannot be made.
  std::string UploadCopyPath(const std::string& url);

  FeatureParts parts_;
  std::string program_;
  std::deque<Pending> pending_;
  std::unique_ptr<QTemporaryDir> uploads_;
};

}  // namespace stylewick
