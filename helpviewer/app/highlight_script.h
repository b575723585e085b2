#pragma once
// The script that marks a full-text phrase in the shown page: it wraps
// occurrences inside text nodes only, so the page's markup is never rebuilt
// from text (nothing in the phrase or the page can become markup).

#include <QString>

#include "helpviewer/core/fulltext_matcher.h"

namespace stylewick {

inline constexpr const char* kHighlightStyle = "background-color: Lime; font-weight: bolder;";

QString HighlightScript(const QString& phrase, const FulltextOptions& options);

}  // namespace stylewick
