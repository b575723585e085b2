/*
 * Holds the steps the rewriting commands share. RunRewrite rejects -i on standard input before
 * reading anything, then loads the specification and the stylesheet. It keeps the text as loaded
 * and hands it, with the rewrite's result, to DeliverResult, which skips the write when nothing
 * changed.
 */
#include "cli/rewrite_run.h"

#include "cli/css_levels.h"
#include "cli/stylesheet_io.h"
#include "engine/document.h"
#include "engine/spec_file.h"
#include "services/text_util.h"

namespace stylewick::cli {

std::vector<OptionSpec> WithRewriteOptions(std::vector<OptionSpec> own) {
  own.push_back({"--spec", "S", {}});
  own.push_back({"-i", "", {}});
  return own;
}

void LoadSingleFile(const CommandLine& line, TCssRoot& document) {
  const std::string& path = SingleOperand(line);
  SpecificationChoice spec = ChooseSpecification(line.Value("--spec", kDefaultSpecification));
  LoadDictionary(document, spec.Path);
  LoadStylesheet(document, path);
}

int RunRewrite(const CommandLine& line, const std::function<std::string(TCssRoot&)>& rewrite) {
  const std::string& path = SingleOperand(line);
  bool inPlace = line.Has("-i");
  CheckInPlace(path, inPlace);
  TCssRoot document;
  LoadSingleFile(line, document);
  // Copied before rewrite runs, because a rewrite may change document.Source in place, as strip
  // does.
  std::string loaded = document.Source;
  std::string text = rewrite(document);
  DeliverResult(document, path, loaded, text, inPlace);
  return exitcode::Done;
}

}  // namespace stylewick::cli
