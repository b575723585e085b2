#pragma once
// The one browser engine of the previews. The program turns it on before its
// window shows; widget tests leave it off, so they never start a browser
// process, and the previews show a note instead.

class QWebEngineProfile;

namespace stylewick::previewengine {

void Enable();
bool Enabled();
// An off-the-record profile (nothing is written to disk) in which local
// pages may load web fonts and pictures from the web. Owned by the
// application object, so it outlives every page.
QWebEngineProfile* Profile();

}  // namespace stylewick::previewengine
