// soundgen — synthesises every sound of the sound manifest as 16-bit PCM WAV into a folder.
//
//   soundgen --manifest FILE --out DIR [--override DIR]   (a file of the same name there is copied instead)
//   soundgen --list
#include "Manifest.h"
#include "Recipes.h"
#include "WavFile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Exit code 2 marks a bad command line, while main returns 1 when the manifest, the output folder
// or a sound fails.
int usage() {
    std::fprintf(stderr, "usage: soundgen --manifest FILE --out DIR [--override DIR]\n       soundgen --list\n");
    return 2;
}

int listRecipes() {
    // The precision arguments bound each print by the field's size, so no terminating zero is
    // needed. Names are padded to 20 columns, and longer ones are not cut.
    for (const auto& r : soundgen::recipes())
        std::printf("%-20.*s %.*s\n", int(r.name.size()), r.name.data(), int(r.what.size()), r.what.data());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string manifestPath, outDir, overrideDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Tested before the value check because it stands alone; options read before it are
        // dropped.
        if (arg == "--list") return listRecipes();
        if (i + 1 >= argc) return usage();
        // Steps past the value, so the loop moves in pairs and a repeated option keeps its last
        // value.
        const std::string value = argv[++i];
        if (arg == "--manifest") manifestPath = value;
        else if (arg == "--out") outDir = value;
        else if (arg == "--override") overrideDir = value;
        else return usage();
    }
    if (manifestPath.empty() || outDir.empty()) return usage();

    const auto manifest = soundgen::loadManifest(manifestPath);
    for (const auto& e : manifest.errors) std::fprintf(stderr, "soundgen: %s: %s\n", manifestPath.c_str(), e.c_str());
    // Stops only after all errors are printed, and before the output folder is touched.
    if (!manifest.ok()) return 1;

    std::error_code ec;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", outDir.c_str(), ec.message().c_str());
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    int failures = 0;
    // A failed entry is counted and the loop goes on, so one run reports each failure.
    for (const auto& entry : manifest.entries) {
        const auto target = std::filesystem::path(outDir) / entry.file;
        // An override is copied as it is, without running the recipe or checking its format.
        if (!overrideDir.empty() && std::filesystem::is_regular_file(std::filesystem::path(overrideDir) / entry.file)) {
            std::filesystem::copy_file(std::filesystem::path(overrideDir) / entry.file, target,
                                       std::filesystem::copy_options::overwrite_existing, ec);
            if (ec) {
                std::fprintf(stderr, "soundgen: cannot copy the override of %s: %s\n", entry.file.c_str(),
                             ec.message().c_str());
                ++failures;
            }
            continue;
        }
        const auto sound = soundgen::findRecipe(entry.recipe)->make();
        std::string error;
        if (!soundgen::writeWav(target.string(), sound, error)) {
            std::fprintf(stderr, "soundgen: %s\n", error.c_str());
            ++failures;
        }
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // Each entry adds at most one failure, so the subtraction can't wrap: 10 entries with 2
    // failures print 8, copied overrides included.
    std::printf("soundgen: %zu sounds in %lld ms\n", manifest.entries.size() - failures,
                static_cast<long long>(ms.count()));
    return failures ? 1 : 0;
}
