// DesktopHostWeb — the browser's services the desktop host hands work to when it runs in a page
// (the page's side is web/shell.js). Built only into the browser build.
#pragma once

#include <string>

// an http or https address, opened in a new tab
void                        WebOpenAddress(const std::string& address);
// the share sheet with the text and the picture at imagePath (in the page's files), where the
// browser has one; otherwise the picture is offered as a download
void                        WebShare(const std::string& text, const std::string& imagePath);
