/*
 * Writes the node tree of one loaded stylesheet as a JSON object: the byte length of its text and
 * one object per node, in the order of document.Nodes. WriteNode writes the fields every node has
 * and adds name, value and important for declarations, and the block bounds for selector nodes.
 * TreeCommand builds the "tree" command once, with its --spec option, its help text and RunTree as
 * its handler.
 */
#include "cli/tree_command.h"

#include "cli/json_writer.h"
#include "cli/rewrite_run.h"
#include "cli/stylesheet_io.h"
#include "engine/document.h"

namespace stylewick::cli {

namespace {

// Property nodes are named "declaration", which is the name tree_test looks for when it compares
// offsets with the text.
const char* KindName(NodeKind kind) {
  switch (kind) {
    case NodeKind::Rule: return "rule";
    case NodeKind::Property: return "declaration";
    case NodeKind::Comment: return "comment";
    case NodeKind::Import: return "import";
    case NodeKind::Charset: return "charset";
    case NodeKind::AtSemicolon: return "at-rule";
    case NodeKind::Media: return "media";
    case NodeKind::Unknown: return "unknown";
    case NodeKind::HtmlCommentStart: return "html-comment-start";
    case NodeKind::HtmlCommentEnd: return "html-comment-end";
    case NodeKind::CDataStart: return "cdata-start";
    case NodeKind::CDataEnd: return "cdata-end";
    case NodeKind::DeepBlock: return "deep-block";
    case NodeKind::Root: return "root";
  }
  // Reached only by a value outside the listed cases.
  return "unknown";
}

void WriteNode(JsonWriter& json, const TCSSNode& node) {
  json.BeginObject();
  json.Field("id", node.Id);
  json.Field("kind", KindName(node.Kind()));
  // Nodes without a parent get -1.
  json.Field("parent", node.Parent ? node.Parent->Id : -1);
  json.Field("start", node.StartPos);
  json.Field("end", node.EndPos);
  json.Field("stop", node.StopPos);
  json.Field("text", node.Text);
  if (IsProperty(&node)) {
    const auto& declaration = static_cast<const TCssPropertyNode&>(node);
    json.Field("name", declaration.Name);
    json.Field("value", declaration.Value);
    json.Field("important", declaration.Important);
  }
  // The two checks are independent, so a node that passes both gets both sets of fields.
  if (IsSelectorNode(&node)) {
    const auto& block = static_cast<const TCssSelectorNode&>(node);
    json.Field("block_start", block.BlockStart);
    json.Field("block_end", block.BlockEnd);
  }
  json.EndObject();
}

int RunTree(const CommandLine& line) {
  TCssRoot document;
  LoadSingleFile(line, document);

  JsonWriter json;
  json.BeginObject();
  // The length is counted in bytes of Source, the same unit as the start, end and stop offsets.
  json.Field("length", static_cast<int64_t>(document.Source.size()));
  json.Key("nodes");
  json.BeginArray();
  for (const TCSSNode* node : document.Nodes) WriteNode(json, *node);
  json.EndArray();
  json.EndObject();
  WriteStandardOutput(json.Take());
  return exitcode::Done;
}

}  // namespace

const Command& TreeCommand() {
  static const Command command{
      "tree",
      "[--spec S] FILE",
      "the node tree of a stylesheet as JSON",
      "  --spec S          the shipped specification S or a \".lex\" file; default \"CSS Level 3\"\n"
      "Nodes come in id order with byte offsets into the UTF-8 text; FILE \"-\" reads standard input.\n",
      {{"--spec", "S", {}}},
      RunTree};
  return command;
}

}  // namespace stylewick::cli
