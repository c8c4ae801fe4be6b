// Addresses: only http and https, handed to xdg-open as its one argument, never through a shell.
#include "host/DesktopHost.h"

#include "engine/base/Log.h"
#include "host/HostArgs.h"
#ifdef __EMSCRIPTEN__
#include "host/DesktopHostWeb.h"
#endif

#include <cctype>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// runs xdg-open detached: the middle child exits at once, so no zombie is left and the game never waits
// (argv is built before fork: the children only call what is safe after fork in a threaded program)
void Launch(const std::string& address) {
#ifdef __EMSCRIPTEN__
    WebOpenAddress(address);   // in a page: a new tab
#else
    std::string program = "xdg-open";
    std::string argument = address;
    char* const argv[] = {program.data(), argument.data(), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        engine::log("host: cannot start xdg-open");
        return;
    }
    if (child == 0) {
        if (fork() == 0) {
            execvp(argv[0], argv);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
#endif
}

} // namespace

bool DesktopHost::IsOpenableUrl(const std::string& address) {
    const bool web = StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://");
    if (!web) return false;
    const size_t schemeEnd = address.find("://") + 3;
    if (schemeEnd >= address.size()) return false;   // no host
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;   // spaces and controls would split or hide the address
    }
    return true;
}

std::optional<std::string> DesktopHost::OpenAddress(const Args& args) {
    const std::string address = TextArg(args, 0);
    if (!IsOpenableUrl(address)) {
        engine::log("host: not opening %s: only http and https addresses", address.c_str());
        refusedUrls_.push_back(address);
        return Done();
    }
    openedUrls_.push_back(address);
    if (options_.launchUrls) Launch(address);
    return Done();
}
