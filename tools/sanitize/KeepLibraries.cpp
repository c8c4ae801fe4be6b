// Preloaded into sanitizer runs: libraries are never unloaded, so memory a graphics driver still
// holds at exit stays reachable through its globals instead of being reported as leaked by a
// module the leak checker can no longer name.
extern "C" int dlclose(void* /*handle*/) { return 0; }
