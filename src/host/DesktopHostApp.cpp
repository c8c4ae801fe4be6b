// The app itself: the busy indicator, the consent answer, closing, and the ad set-up calls.
#include "host/DesktopHost.h"

#include "engine/scene/Director.h"
#include "host/HostArgs.h"

std::optional<std::string> DesktopHost::ShowLoading(const Args&) {
    loading_ = true;
    return Done();
}

std::optional<std::string> DesktopHost::HideLoading(const Args&) {
    loading_ = false;
    return Done();
}

std::optional<std::string> DesktopHost::DataOk(const Args& args) {
    dataOk_ = TextArg(args, 0);
    return Done();
}

std::optional<std::string> DesktopHost::FinishClose(const Args&) {
    // as the activity finishing: the engine's loop ends, and the program leaves through the
    // background handler (everything saved, the reminder scheduled), as a closed window does
    quitRequested_ = true;
    engine::Director::getInstance()->end();
    return Done();
}

// the journal is the whole effect
std::optional<std::string> DesktopHost::RecordOnly(const Args&) { return Done(); }

// the desktop has no finish ad
std::optional<std::string> DesktopHost::FinishAdReady(const Args&) { return "0"; }
