/*
 * Hands addresses and shares to the page's JavaScript under Emscripten: the C++ strings cross as
 * character pointers, which the EM_JS bodies turn into JavaScript strings before calling the
 * page's object.
 */
#ifdef __EMSCRIPTEN__

#include "host/DesktopHostWeb.h"

#include <emscripten.h>

namespace {

EM_JS(void, PageOpenAddress, (const char* address), {
    Module.quorvelHost.openAddress(UTF8ToString(address));
});

EM_JS(void, PageShare, (const char* text, const char* imagePath), {
    Module.quorvelHost.share(UTF8ToString(text), UTF8ToString(imagePath));
});

} // namespace

void WebOpenAddress(const std::string& address) { PageOpenAddress(address.c_str()); }

void WebShare(const std::string& text, const std::string& imagePath) { PageShare(text.c_str(), imagePath.c_str()); }

#endif
