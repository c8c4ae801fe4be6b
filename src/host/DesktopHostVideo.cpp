// The rewarded-video simulation: a video plays for a few seconds of clock time in front of the app,
// then its reward is reported exactly once.
#include "host/DesktopHost.h"

#include "engine/base/Clock.h"
#include "host/HostArgs.h"
#include "host/HostVideoOverlay.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// the video code as decimal text; nothing for anything else
std::optional<int> ParseCode(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return int(value);
}

} // namespace

std::optional<VideoProgress> DesktopHost::videoPlaying() const {
    if (!video_.startedAt) return std::nullopt;
    const double elapsed = engine::Clock::shared().now() - *video_.startedAt;
    if (elapsed >= options_.videoSeconds) return std::nullopt;
    return VideoProgress{video_.code, elapsed, options_.videoSeconds};
}

std::optional<std::string> DesktopHost::HasVideo(const Args&) {
    return options_.videoReady && !video_.startedAt ? "1" : "0";
}

std::optional<std::string> DesktopHost::ShowVideo(const Args& args) {
    const std::optional<int> code = ParseCode(TextArg(args, 0));
    // one video at a time, and only when one is ready
    if (!code || !options_.videoReady || video_.startedAt) return Done();
    video_.startedAt = engine::Clock::shared().now();
    video_.code = *code;
    video_.lastCode = *code;
    ShowVideoOverlay({.startedAt = *video_.startedAt, .length = options_.videoSeconds,
                      .caption = *GetStringFromKey({std::string("video_playing"),
                                                    std::string("Your reward comes when the video ends")}),
                      .fontFile = *GetStringFromKey({std::string("font_name"), std::string()})});
    return Done();
}

std::optional<std::string> DesktopHost::VideoRewardStatus(const Args&) {
    if (!video_.startedAt || videoPlaying()) return "0";
    video_.startedAt.reset();   // reported: the next poll answers "0"
    return "1";
}
