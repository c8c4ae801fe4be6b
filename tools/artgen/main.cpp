// artgen — draws every image of the art manifest as PNG at the content scale, or the contact sheet of them.
//
//   artgen --manifest FILE --out DIR [--override DIR] [--only TEXT] [--threads N]
//   artgen --manifest FILE --contact-sheet OUT.png --images DIR [--only TEXT]
//   artgen --manifest FILE --icon NAME --size PIXELS --out OUT.png   (one image drawn square at that size,
//                                                                     e.g. the desktop icons)
#include "ContactSheet.h"
#include "Generator.h"
#include "Manifest.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: artgen --manifest FILE --out DIR [--override DIR] [--only TEXT] [--threads N]\n"
                 "       artgen --manifest FILE --contact-sheet OUT.png --images DIR [--only TEXT]\n"
                 "       artgen --manifest FILE --icon NAME --size PIXELS --out OUT.png\n");
    return 2;
}

// Its result is the exit code: 0 for an empty list, otherwise 1.
int reportErrors(const std::vector<std::string>& errors) {
    for (const auto& e : errors) std::fprintf(stderr, "artgen: %s\n", e.c_str());
    return errors.empty() ? 0 : 1;
}

// a square image drawn afresh at `size` pixels (vector art stays sharp at every size)
int drawIcon(const artgen::Manifest& manifest, const std::string& name, int size, const std::string& out) {
    const artgen::ImageEntry* entry = manifest.find(name);
    if (!entry || entry->width <= 0 || entry->width != entry->height)
        return reportErrors({name + ": no square image of that name in the manifest"});
    std::vector<std::string> errors;
    auto canvas = artgen::renderImage(*entry, manifest, errors, size / entry->width);
    std::string error;
    if (canvas && !canvas->writePng(out, error)) errors.push_back(error);
    return reportErrors(errors);
}

} // namespace

int main(int argc, char** argv) {
    std::string manifestPath, outDir, overrideDir, only, sheetFile, imageDir, icon;
    int threads = 2, size = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        if (arg == "--manifest") manifestPath = value;
        else if (arg == "--out") outDir = value;
        else if (arg == "--override") overrideDir = value;
        else if (arg == "--only") only = value;
        else if (arg == "--threads") threads = std::atoi(value.c_str());
        else if (arg == "--contact-sheet") sheetFile = value;
        else if (arg == "--images") imageDir = value;
        else if (arg == "--icon") icon = value;
        else if (arg == "--size") size = std::atoi(value.c_str());
        else return usage();
    }
    if (!icon.empty()) {
        if (manifestPath.empty() || outDir.empty() || size <= 0) return usage();
        const auto parsed = artgen::loadManifest(manifestPath);
        if (!parsed.ok()) return reportErrors(parsed.errors);
        return drawIcon(parsed.manifest, icon, size, outDir);
    }
    if (manifestPath.empty() || (outDir.empty() == sheetFile.empty())) return usage();

    const auto parsed = artgen::loadManifest(manifestPath);
    if (!parsed.ok()) return reportErrors(parsed.errors);

    if (!sheetFile.empty()) {
        if (imageDir.empty()) return usage();
        std::vector<std::string> errors;
        artgen::writeContactSheet(parsed.manifest, {imageDir, sheetFile, only}, errors);
        if (errors.empty()) std::printf("artgen: contact sheet %s\n", sheetFile.c_str());
        return reportErrors(errors);
    }

    const auto start = std::chrono::steady_clock::now();
    const auto result = artgen::generateAll(parsed.manifest, {outDir, overrideDir, only, threads});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %d images drawn, %d taken from overrides, in %.1f s\n", result.drawn, result.copied,
                seconds);
    for (const auto& w : result.warnings) std::fprintf(stderr, "artgen: warning: %s\n", w.c_str());
    return reportErrors(result.errors);
}
