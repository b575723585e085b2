/*
 * Converts between the help addresses the core stores and the URLs the browser takes, keeping a
 * local file's anchor as a URL fragment.
 */
#include "helpviewer/app/help_page_view.h"

#include "desktop/utf8_text.h"

namespace stylewick {

QUrl HelpUrl(const std::string& address) {
  const QString text = FromUtf8(address);
  if (text.startsWith('/')) {
    // The anchor stays an anchor, not part of the file name.
    const qsizetype hash = text.indexOf('#');
    // For "/docs/a.htm#intro" the file URL is built from "/docs/a.htm" and the fragment is set to
    // "intro".
    QUrl url = QUrl::fromLocalFile(hash < 0 ? text : text.left(hash));
    if (hash >= 0) url.setFragment(text.mid(hash + 1));
    return url;
  }
  if (text.startsWith("www.", Qt::CaseInsensitive)) return QUrl("http://" + text);
  return QUrl(text);
}

std::string LocationText(const QUrl& url) {
  if (url.isLocalFile()) {
    std::string path = ToUtf8(url.toLocalFile());
    // The inverse of HelpUrl for local files: the path with "#fragment" appended again.
    if (url.hasFragment()) path += "#" + ToUtf8(url.fragment());
    return path;
  }
  return ToUtf8(url.toString());
}

}  // namespace stylewick
