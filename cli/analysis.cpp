/*
 * Collects pointers to a document's messages whose level is not OK and sorts them by position;
 * stable_sort keeps messages at one position in reported order. The pointers point into the
 * document's message buffer.
 */
#include "cli/analysis.h"

#include <algorithm>

#include "engine/document.h"

namespace stylewick::cli {

std::vector<const TCssErrorHolder*> ShownMessages(const TCssRoot& document) {
  std::vector<const TCssErrorHolder*> shown;
  const TCssErrorBuffer& messages = document.Messages();
  for (int i = 0; i < messages.Count(); ++i)
    if (messages.Items(i).Level != level::OK) shown.push_back(&messages.Items(i));
  std::stable_sort(shown.begin(), shown.end(),
                   [](const TCssErrorHolder* a, const TCssErrorHolder* b) { return a->Position < b->Position; });
  return shown;
}

}  // namespace stylewick::cli
