// The generated sounds: the sound list covers every sound the game names, each file is well-formed PCM WAV
// of a sane length that is heard and not clipped, no two are alike, and the music loops without a seam.
#include "AssetFiles.h"
#include "Manifest.h"
#include "MusicLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>

namespace {

using asset_test::builtAsset;

bool isSoundName(const std::string& name) { return name.ends_with(".mp3") || name.ends_with(".wav"); }

// The expectation does not stop the caller, so a manifest with errors fails the test here and the
// test still runs on whatever entries were parsed. The empty check keeps front() from being called
// on a list without errors.
std::vector<soundgen::SoundEntry> soundList() {
    const auto manifest = soundgen::loadManifest(QUORVEL_SOUND_MANIFEST);
    EXPECT_TRUE(manifest.ok()) << (manifest.errors.empty() ? "" : manifest.errors.front());
    return manifest.entries;
}

// What the tests know of a sound: its length, loudness, and a rough idea of its pitch. All
// channels are measured together.
struct Measure {
    double seconds = 0;
    double rms = 0;           // of full scale
    double peak = 0;
    // Sign changes per second, averaged over the channels. A pure 440 Hz tone crosses zero twice a
    // cycle and so gives about 880.
    double crossingsPerSecond = 0;
    double clippedShare = 0;
};

Measure measure(const asset_test::Wav& wav) {
    Measure m;
    m.seconds = wav.seconds();
    double sum = 0;
    long crossings = 0, clipped = 0;
    for (std::size_t i = 0; i < wav.samples.size(); ++i) {
        // Dividing by 32768 maps the 16-bit range to -1.0 up to just under 1.0, so peak and rms do
        // not depend on the sample format.
        const double v = wav.samples[i] / 32768.0;
        sum += v * v;
        m.peak = std::max(m.peak, std::fabs(v));
        // The sample is widened to int before abs, so -32768 becomes 32768 without overflow. Both
        // ends of the range count as clipped, -32767 included.
        if (std::abs(wav.samples[i]) >= 32767) ++clipped;
        // Samples are interleaved, so the previous one of the same channel lies a whole frame
        // back: in stereo, sample 5 is compared with sample 3. Samples of the first frame are
        // compared with themselves and add no crossing.
        const std::size_t prev = i >= std::size_t(wav.channels) ? i - wav.channels : i;
        if ((wav.samples[prev] < 0) != (wav.samples[i] < 0)) ++crossings;
    }
    m.rms = std::sqrt(sum / std::max<std::size_t>(1, wav.samples.size()));
    // Crossings were summed over all channels, hence the last division: 3520 in a two-second
    // stereo file give 880. The small floor avoids dividing by zero when the file has no length.
    m.crossingsPerSecond = crossings / std::max(1e-9, m.seconds) / wav.channels;
    m.clippedShare = double(clipped) / std::max<std::size_t>(1, wav.samples.size());
    return m;
}

TEST(SoundList, CoversEverySoundTheGameNames) {
    // An empty path means the list is not available, which skips the test. A path that is set but
    // cannot be opened fails it.
    const std::string namesFile = QUORVEL_ASSET_NAMES_FILE;
    if (namesFile.empty())
        GTEST_SKIP() << "the shared list of every asset name the game uses is not here (it lives beside the "
                        "repository, as ../shared/asset-names.txt, or -DQUORVEL_ASSET_NAMES_FILE=FILE names it), "
                        "so whether every sound the game names is made cannot be checked";
    std::ifstream in(namesFile);
    ASSERT_TRUE(in) << namesFile;
    std::set<std::string> listed;
    // The comparison runs one way only: a listed sound that the game does not name is no fault
    // here.
    for (const auto& e : soundList()) listed.insert(e.file);
    int named = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || !isSoundName(line)) continue;
        ++named;
        EXPECT_TRUE(listed.count(line)) << line << " is named by the game but not made";
    }
    // Without this count, a list holding only comments or other assets would pass without checking
    // anything.
    EXPECT_GT(named, 0) << "the asset-name list names no sound";
}

TEST(SoundList, RejectsMalformedLines) {
    struct Case { const char* text; const char* error; };
    // Each error text is a fragment looked for in the first message reported, so messages may be
    // reworded as long as they keep that word.
    const Case cases[] = {
        {"kick.mp3\n", "expected"},
        {"kick.mp3 kick extra\n", "expected"},
        {"kick.mp3 no_such_recipe\n", "unknown recipe"},
        {"kick.mp3 kick\nkick.mp3 hit\n", "duplicate"},
        {"../kick.mp3 kick\n", "path"},
    };
    for (const auto& c : cases) {
        const auto result = soundgen::parseManifest(c.text);
        ASSERT_FALSE(result.ok()) << c.text;
        EXPECT_NE(result.errors.front().find(c.error), std::string::npos) << c.text << " -> " << result.errors.front();
    }
    // Comment lines, blank lines, repeated spaces and a trailing comment must all be accepted and
    // leave one entry.
    const auto good = soundgen::parseManifest("# comment\n\nkick.mp3   kick  # trailing\n");
    ASSERT_TRUE(good.ok());
    ASSERT_EQ(good.entries.size(), 1u);
    EXPECT_EQ(good.entries[0].file, "kick.mp3");
    EXPECT_EQ(good.entries[0].recipe, "kick");
}

TEST(SoundFiles, EachIsAudiblePcmWavOfASaneLength) {
    const auto list = soundList();
    ASSERT_FALSE(list.empty());
    for (const auto& entry : list) {
        SCOPED_TRACE(entry.file);
        std::string why;
        // Files are read as RIFF/WAVE whatever their extension, so an entry named .mp3 must hold
        // WAV data too. An unreadable file ends the whole test, while the expectations below let
        // the remaining files be checked.
        const auto wav = asset_test::readWav(builtAsset("hd/" + entry.file), why);
        ASSERT_TRUE(wav) << why;
        EXPECT_TRUE(wav->rate == 22050 || wav->rate == 44100) << wav->rate;
        const Measure m = measure(*wav);
        if (entry.recipe == "music") {
            EXPECT_GE(m.seconds, 20.0);
            EXPECT_LE(m.seconds, 30.0);
        } else {
            EXPECT_GE(m.seconds, 0.03);
            EXPECT_LE(m.seconds, 3.0) << "an effect longer than a jingle";
        }
        EXPECT_GT(m.peak, 0.3) << "too quiet to hear";
        // A single loud click in a silent file passes the peak check but not this one, because rms
        // averages over the whole length.
        EXPECT_GT(m.rms, 0.02) << "mostly silence";
        // In one second of mono sound at 44100 Hz, 44 full-scale samples still pass and 45 fail.
        EXPECT_LT(m.clippedShare, 0.001) << "clipped";
    }
}

TEST(SoundFiles, NoTwoSoundsAreAlike) {
    std::map<std::string, Measure> measured;
    for (const auto& entry : soundList()) {
        std::string why;
        const auto wav = asset_test::readWav(builtAsset("hd/" + entry.file), why);
        ASSERT_TRUE(wav) << entry.file << ": " << why;
        measured[entry.file] = measure(*wav);
    }
    // The difference is taken relative to the larger value. With a share of 0.03, lengths of 1.00
    // and 1.02 seconds count as equal, 1.00 and 1.05 as different. Two zeros never differ.
    auto differ = [](double a, double b, double share) { return std::fabs(a - b) > share * std::max(a, b); };
    for (auto a = measured.begin(); a != measured.end(); ++a)
        for (auto b = std::next(a); b != measured.end(); ++b) {
            const Measure& x = a->second;
            const Measure& y = b->second;
            // One differing measure is enough to tell two sounds apart. Peak and clipping are left
            // out of the comparison.
            EXPECT_TRUE(differ(x.seconds, y.seconds, 0.03) || differ(x.rms, y.rms, 0.08) ||
                        differ(x.crossingsPerSecond, y.crossingsPerSecond, 0.08))
                << a->first << " and " << b->first << " measure alike";
        }
}

TEST(SoundFiles, MusicLoopsWithoutASeam) {
    bool found = false;
    for (const auto& entry : soundList()) {
        if (entry.recipe != "music") continue;
        found = true;
        std::string why;
        const auto wav = asset_test::readWav(builtAsset("hd/" + entry.file), why);
        ASSERT_TRUE(wav) << why;
        const int ch = wav->channels;
        const std::size_t frames = wav->samples.size() / ch;
        // the jump from the last frame back to the first is like the steps just before and after it
        constexpr std::size_t kNear = 64;
        // Keeps the windows at the two ends apart, and keeps f - 1 below from running under zero.
        ASSERT_GT(frames, 2 * kNear);
        // Each channel is checked on its own, since a click may sit in just one of them.
        for (int c = 0; c < ch; ++c) {
            auto at = [&](std::size_t f) { return double(wav->samples[f * ch + c]); };
            double local = 0;
            for (std::size_t f = 1; f < kNear; ++f) local = std::max(local, std::fabs(at(f) - at(f - 1)));
            for (std::size_t f = frames - kNear; f < frames; ++f)
                local = std::max(local, std::fabs(at(f) - at(f - 1)));
            // The seam is judged against the steepest nearby step, not a fixed limit: if that step
            // is 400, a jump of up to 600 passes.
            EXPECT_LE(std::fabs(at(0) - at(frames - 1)), 1.5 * local)
                << entry.file << ": a click where the loop restarts";
        }
        // a loop of whole bars keeps the beat when it restarts
        const double frameCount = double(soundgen::kMusicBars) * 4 * soundgen::kMusicBeat * wav->rate;
        // The expected count is bars times 4 beats times beat length in seconds times rate. For
        // example, 12 bars of 0.5-second beats at 22050 Hz make 529200 frames. Rounding allows for
        // a beat that is not a whole number of frames, but one frame too many or too few fails.
        EXPECT_EQ(double(frames), std::round(frameCount)) << entry.file << " is not a whole number of bars";
        // and the loop does not fade out: its last second is as loud as its first
        const std::size_t second = std::size_t(wav->rate) * ch;
        // Sums the squares of one second of samples over all channels. The second beginning at
        // from must lie wholly inside the file.
        auto energy = [&](std::size_t from) {
            double sum = 0;
            for (std::size_t i = from; i < from + second; ++i) sum += double(wav->samples[i]) * wav->samples[i];
            return sum;
        };
        // These are energies, so a ratio of 0.3 is an amplitude ratio of about 0.55. With a head
        // of 1000, the tail must lie between 300 and about 3333.
        const double head = energy(0), tail = energy(wav->samples.size() - second);
        EXPECT_GT(tail, 0.3 * head) << entry.file << " fades at its end";
        EXPECT_GT(head, 0.3 * tail) << entry.file << " fades in at its start";
    }
    EXPECT_TRUE(found) << "the sound list makes no music";
}

} // namespace
