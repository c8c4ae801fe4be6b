// HostVideoOverlay — a rewarded video as the desktop host plays it: a dark screen in front of the
// app with the seconds left and how far the video has got, taking every touch and every key until
// the video has played its length of clock time, then gone.
//
// It stays in front whatever scene runs (a scene change rebuilds it on the new one) and counts
// down while the engine is paused, as a phone's video does over a paused game.
#pragma once

#include <string>

namespace engine {
class Node;
}

struct HostVideo {
    double                  startedAt = 0;          // engine clock, Unix seconds
    double                  length = 0;             // clock seconds it plays
    std::string             caption{};              // under the seconds, in the player's language
    std::string             fontFile{};             // the host's font; the default font when it cannot be used
};

// in front of the running scene from now until the video ends; replaces a video already shown
void                        ShowVideoOverlay(const HostVideo& video);
// the overlay now in front, or null
engine::Node*               ShownVideoOverlay();
