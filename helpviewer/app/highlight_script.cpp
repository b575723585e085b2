/*
 * Builds a JavaScript snippet that marks every match of a full-text phrase in the shown page. The
 * phrase, the options and the style travel as a compact JSON array, passed as the single argument
 * of a function that is called at once. The script walks the body's text nodes, leaving script and
 * style contents alone, and splits each node around its matches into plain text and styled spans.
 * It returns the number of matches marked, or 0 for an empty phrase, a missing body or an invalid
 * pattern.
 */
#include "helpviewer/app/highlight_script.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace stylewick {

QString HighlightScript(const QString& phrase, const FulltextOptions& options) {
  // The values go in as JSON, never spliced into the code.
  const QString values = QString::fromUtf8(
      QJsonDocument(QJsonArray{phrase, options.caseSensitive, options.wholeWords, options.regularExpression,
                               QString::fromLatin1(kHighlightStyle)})
          .toJson(QJsonDocument::Compact));
  // As plain text, "a.b" is escaped to "a\.b", and whole words make it "\b(?:a\.b)\b". Nodes are
  // collected before any are changed, so the walk never visits the spans it inserts. A zero-length
  // match moves lastIndex by one instead of looping forever.
  return QStringLiteral(R"JS((function(args) {
  var phrase = args[0], caseSensitive = args[1], wholeWords = args[2], regExp = args[3], style = args[4];
  if (!phrase || !document.body) return 0;
  var source = regExp ? phrase : phrase.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  if (wholeWords) source = '\\b(?:' + source + ')\\b';
  var pattern;
  try { pattern = new RegExp(source, caseSensitive ? 'gu' : 'giu'); } catch (e) { return 0; }
  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, {
    acceptNode: function(node) {
      var tag = node.parentNode && node.parentNode.nodeName;
      return tag === 'SCRIPT' || tag === 'STYLE' ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT;
    }
  });
  var nodes = [];
  while (walker.nextNode()) nodes.push(walker.currentNode);
  var count = 0;
  nodes.forEach(function(node) {
    var text = node.data, last = 0, match, parts = [];
    pattern.lastIndex = 0;
    while ((match = pattern.exec(text)) !== null) {
      if (match[0].length === 0) { pattern.lastIndex++; continue; }
      parts.push(document.createTextNode(text.slice(last, match.index)));
      var span = document.createElement('span');
      span.setAttribute('style', style);
      span.textContent = match[0];
      parts.push(span);
      last = match.index + match[0].length;
      ++count;
    }
    if (!parts.length) return;
    parts.push(document.createTextNode(text.slice(last)));
    parts.forEach(function(part) { node.parentNode.insertBefore(part, node); });
    node.parentNode.removeChild(node);
  });
  return count;
})(%1))JS")
      .arg(values);
}

}  // namespace stylewick
