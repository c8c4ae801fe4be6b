// The cloud copy: <writable>/cloud_save.json holds the uploaded text; a load completes after a moment.
#include "host/DesktopHost.h"

#include "engine/base/Clock.h"
#include "host/HostArgs.h"
#include "host/HostFiles.h"
#include "platform/HostMethods.h"

namespace {

bool LoadOver(const std::optional<double>& startedAt, double seconds) {
    return startedAt && engine::Clock::shared().now() - *startedAt >= seconds;
}

} // namespace

std::optional<std::string> DesktopHost::SaveCloud(const Args& args) {
    WriteHostFile(cloudSaveFile(), TextArg(args, 0));
    return Done();
}

std::optional<std::string> DesktopHost::LoadCloud(const Args&) {
    cloud_.startedAt = engine::Clock::shared().now();
    cloud_.loaded.reset();
    return Done();
}

std::optional<std::string> DesktopHost::CloudLoadOver(const Args&) {
    if (!LoadOver(cloud_.startedAt, options_.cloudLoadSeconds)) return "0";
    // the copy is read when the load ends, as a download would bring what the cloud holds then
    if (!cloud_.loaded) {
        cloud_.loaded = ReadHostFile(cloudSaveFile());
    }
    return "1";
}

std::optional<std::string> DesktopHost::CloudLoaded(const Args& args) {
    CloudLoadOver(args);
    if (!cloud_.loaded || cloud_.loaded->empty()) return std::string(HostMethods::kNothingData);
    return *cloud_.loaded;
}
