/*
 * Turns manifest entries into PNG files, either by painting them or by copying a replacement.
 * generateAll first lists the work and creates the folders on one thread, then lets several
 * threads take items from that list through a shared counter. Each item gathers its own errors and
 * merges them into the common result under a lock, so one failed image does not stop the others.
 * renderImage does the painting in memory and touches no files.
 */
#include "Generator.h"

#include "Painters.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace artgen {

namespace {

// an override of a size other than the image's in the manifest, named; empty when it fits
std::string sizeMismatch(const fs::path& replacement, const ImageEntry& entry) {
    const int width = static_cast<int>(std::lround(entry.width * kContentScale));
    const int height = static_cast<int>(std::lround(entry.height * kContentScale));
    const std::string wanted = std::to_string(width) + " x " + std::to_string(height);
    const SurfacePtr image = readPng(replacement.string());
    // An unreadable override yields a message, not a failure: the caller files it as a warning and
    // keeps the copy.
    if (!image) return replacement.string() + ": the override's size cannot be checked (not a PNG); the manifest asks for " + wanted;
    const int w = cairo_image_surface_get_width(image.get()), h = cairo_image_surface_get_height(image.get());
    if (w == width && h == height) return {};
    return replacement.string() + ": the override is " + std::to_string(w) + " x " + std::to_string(h) +
           ", the manifest asks for " + wanted;
}

} // namespace

std::optional<Canvas> renderImage(const ImageEntry& entry, const Manifest& manifest, std::vector<std::string>& errors,
                                  double scale) {
    std::optional<Canvas> canvas(std::in_place, entry.width, entry.height, scale);
    if (!canvas->ok()) {
        errors.push_back(entry.name + ": cannot create a " + std::to_string(entry.width) + "x" +
                         std::to_string(entry.height) + " image");
        return std::nullopt;
    }
    if (!paintEntry(canvas->cr(), entry, manifest, errors)) return std::nullopt;
    // Cairo errors stick to the context and turn later calls into no-ops, so one check after
    // painting catches a failure at any step.
    if (cairo_status(canvas->cr()) != CAIRO_STATUS_SUCCESS) {
        errors.push_back(entry.name + ": " + cairo_status_to_string(cairo_status(canvas->cr())));
        return std::nullopt;
    }
    return canvas;
}

GenerateResult generateAll(const Manifest& manifest, const GenerateOptions& options) {
    GenerateResult result;
    std::error_code ec;
    fs::create_directories(options.outDir, ec);
    if (ec) {
        result.errors.push_back("cannot create " + options.outDir + ": " + ec.message());
        return result;
    }

    // one piece of work per file: every image in the shared folder, and each language form in its own
    struct Work {
        // Points into the manifest, which must stay unchanged until the workers have finished.
        const ImageEntry* entry;
        std::string       language;   // empty: the shared form
    };
    std::vector<Work> work;
    for (const auto& entry : manifest.images) {
        if (!options.only.empty() && entry.name.find(options.only) == std::string::npos) continue;
        work.push_back({&entry, ""});
        for (const auto& [language, words] : entry.languages) {
            work.push_back({&entry, language});
            // Folders are made here, before a thread starts, so workers can write without creating
            // them.
            fs::create_directories(fs::path(options.outDir) / language, ec);
            if (ec) {
                result.errors.push_back("cannot create " + options.outDir + "/" + language + ": " + ec.message());
                return result;
            }
        }
    }

    std::atomic<size_t> next{0};
    std::mutex lock;
    const auto worker = [&] {
        // The atomic increment hands each index to exactly one thread; a thread stops at its first
        // index past the end.
        for (size_t i = next++; i < work.size(); i = next++) {
            const ImageEntry entry = work[i].entry->inLanguage(work[i].language);
            const fs::path target = fs::path(options.outDir) / work[i].language / entry.name;
            std::vector<std::string> errors;
            std::string warning;
            bool copied = false;
            if (!options.overrideDir.empty()) {
                const fs::path replacement = fs::path(options.overrideDir) / work[i].language / entry.name;
                if (fs::is_regular_file(replacement)) {
                    std::error_code copyError;
                    // Without overwrite_existing a second run would fail on the files left by the
                    // first.
                    fs::copy_file(replacement, target, fs::copy_options::overwrite_existing, copyError);
                    if (copyError) errors.push_back(entry.name + ": cannot copy override: " + copyError.message());
                    warning = sizeMismatch(replacement, entry);
                    // Set even if the copy failed, so the image is reported as an error and not
                    // quietly drawn instead.
                    copied = true;
                }
            }
            if (!copied) {
                auto canvas = renderImage(entry, manifest, errors);
                std::string error;
                if (canvas && !canvas->writePng(target.string(), error)) errors.push_back(error);
            }
            if (!work[i].language.empty())
                for (auto& e : errors) e = "[" + work[i].language + "] " + e;
            // Held only for the merge, so drawing runs in parallel. Messages therefore arrive in
            // order of completion, not of the manifest.
            const std::lock_guard guard(lock);
            result.errors.insert(result.errors.end(), errors.begin(), errors.end());
            if (!warning.empty()) result.warnings.push_back(warning);
            // Both counters are plain ints, so the conditional picks the one to increment; a
            // failed item counts in neither.
            if (errors.empty()) ++(copied ? result.copied : result.drawn);
        }
    };
    std::vector<std::jthread> pool;
    // The calling thread works too, so 4 threads means three extra; zero or less still leaves one.
    for (int t = 1; t < std::max(1, options.threads); ++t) pool.emplace_back(worker);
    worker();
    // Destroying a jthread joins it, so no worker can still be writing to result when it is
    // returned.
    pool.clear();
    return result;
}

} // namespace artgen
