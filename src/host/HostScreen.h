// HostScreen — a page the desktop host puts in front of the game, as the phone's games service
// shows its leaderboards and achievements over the app: a dark backdrop, a title and one line per
// entry. While it is up it takes every touch and every key; a tap anywhere or the Back key closes it.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

struct HostScreenLine {
    std::string             name{};
    std::string             value{};                // shown at the right; may be empty
    bool                    lit = true;             // false: drawn dimmed (a locked achievement)
};

struct HostScreenPage {
    std::string             title{};
    std::string             summary{};              // beside the title, e.g. "3 / 10"
    std::vector<HostScreenLine> lines{};
    std::string             fontFile{};             // the host's font; the default font when it cannot be used
};

// over the running scene, replacing a page already up; nothing when no scene runs
void                        ShowHostScreen(const HostScreenPage& page);
// the page now up, or null
engine::Node*               ShownHostScreen();
