// The save encoder: base64, so a decoded text always comes back whole or not at all.
#include "host/DesktopHost.h"

#include "host/Base64.h"
#include "host/HostArgs.h"

std::optional<std::string> DesktopHost::EncodeData(const Args& args) { return Base64Encode(TextArg(args, 0)); }

std::optional<std::string> DesktopHost::DecodeData(const Args& args) {
    return Base64Decode(TextArg(args, 0)).value_or(std::string());
}
