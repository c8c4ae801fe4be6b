// HostKind — which host the game talks to: the desktop C++ host, or the Java host on an embedded JVM.
#pragma once

#include <optional>
#include <string_view>

enum class HostKind { Desktop, Java };

// "desktop" or "java"; nothing for another name
inline std::optional<HostKind> HostKindNamed(std::string_view name) {
    if (name == "desktop") return HostKind::Desktop;
    if (name == "java") return HostKind::Java;
    return std::nullopt;
}

inline const char* HostKindName(HostKind kind) { return kind == HostKind::Java ? "java" : "desktop"; }
