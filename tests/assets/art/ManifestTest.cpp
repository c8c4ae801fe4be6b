// The manifest reader: what a line may hold and how a bad line is reported (with its line number).
#include "Manifest.h"

#include <gtest/gtest.h>

using artgen::parseManifest;

// One good manifest text with both skipped lines and images, so that skipping, counting and
// splitting into words are checked together.
TEST(Manifest, ReadsNameSizeKindAndParameters) {
    const auto r = parseManifest(
        "# a comment line\n"
        "\n"
        "Score_Bg.png  160x112  panel colour=#fff8ea caption=\"Open Now\" tag=#quorvel   # trailing comment\n"
        "blank.png 4.5x4 fill\n");
    // The message is built only when the assertion fails, so front() is not called on the empty
    // list of a good parse.
    ASSERT_TRUE(r.ok()) << r.errors.front();
    // Asserted rather than expected, because images[0] and images[1] are indexed below.
    ASSERT_EQ(r.manifest.images.size(), 2u);
    const auto& score = r.manifest.images[0];
    EXPECT_EQ(score.name, "Score_Bg.png");
    EXPECT_EQ(score.width, 160);
    EXPECT_EQ(score.height, 112);
    EXPECT_EQ(score.kind, "panel");
    EXPECT_EQ(score.line, 3);
    // a '#' inside a word is text (colours), one that starts a word begins a comment
    EXPECT_EQ(score.params.at("colour"), "#fff8ea");
    EXPECT_EQ(score.params.at("tag"), "#quorvel");
    EXPECT_EQ(score.params.at("caption"), "Open Now");
    // Exactly three: the words of the trailing comment must not turn into parameters.
    EXPECT_EQ(score.params.size(), 3u);
    EXPECT_EQ(r.manifest.images[1].width, 4.5);
    // Addresses are compared, so find has to hand out the element inside images and not a copy of
    // it.
    EXPECT_EQ(r.manifest.find("blank.png"), &r.manifest.images[1]);
    EXPECT_EQ(r.manifest.find("missing.png"), nullptr);
}

// Each bad line follows a good one, so the reported number has to be 2 and the reader has to keep
// what it already had.
TEST(Manifest, ReportsEachBadLineWithItsNumber) {
    struct Case { const char* line; const char* says; };
    const Case cases[] = {
        {"a.png 10x10", "expected: name WxH kind"},
        {"a.jpg 10x10 fill", "must end in .png"},
        {"a.png 10by10 fill", "bad size"},
        {"a.png 0x10 fill", "bad size"},
        {"a.png 10x fill", "bad size"},
        {"a.png 10x10 fill colour", "expected key=value"},
        {"a.png 10x10 fill =x", "expected key=value"},
        {"a.png 10x10 fill a=1 a=2", "given twice"},
        {"a.png 10x10 fill caption=\"open", "unclosed quote"},
    };
    for (const auto& c : cases) {
        const auto r = parseManifest(std::string("ok.png 1x1 fill\n") + c.line + "\n");
        ASSERT_EQ(r.errors.size(), 1u) << c.line;
        EXPECT_NE(r.errors[0].find("line 2: "), std::string::npos) << r.errors[0];
        EXPECT_NE(r.errors[0].find(c.says), std::string::npos) << c.line << " gave " << r.errors[0];
        // A count of one also shows that the bad line added no image of its own, not even a
        // half-read one.
        EXPECT_EQ(r.manifest.images.size(), 1u) << "the good line stays";
    }
}

TEST(Manifest, AnImageListedTwiceIsAnError) {
    const auto r = parseManifest("a.png 1x1 fill\nb.png 1x1 fill\na.png 2x2 fill\n");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("line 3: image listed twice: a.png"), std::string::npos);
}

TEST(Manifest, AnUnreadableFileIsOneError) {
    const auto r = artgen::loadManifest("/nonexistent/manifest.txt");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("cannot read"), std::string::npos);
}

TEST(Manifest, WordsPerLanguageMakeAFormOfTheSameImage) {
    const auto r = parseManifest("Start.png 160x50 button caption=START caption@ko=시작 colour=#ff5a6e\n");
    ASSERT_TRUE(r.ok()) << r.errors.front();
    const auto& start = r.manifest.images.at(0);
    // The two are caption and colour; the words for ko are kept apart and only reach params
    // through inLanguage.
    EXPECT_EQ(start.params.size(), 2u) << "a language's words are not a parameter of the shared form";
    EXPECT_EQ(start.params.at("caption"), "START");
    const artgen::ImageEntry korean = start.inLanguage("ko");
    EXPECT_EQ(korean.name, "Start.png");
    EXPECT_EQ(korean.params.at("caption"), "시작");
    EXPECT_EQ(korean.params.at("colour"), "#ff5a6e");
    // A form made for one language is final: it offers no further languages to choose from.
    EXPECT_TRUE(korean.languages.empty());
    EXPECT_EQ(start.inLanguage("fr").params.at("caption"), "START") << "no form of its own: the shared words";
}

TEST(Manifest, ReportsWordsForALanguageItCannotUse) {
    struct Case { const char* line; const char* says; };
    const Case cases[] = {
        {"a.png 10x10 button caption@ko=시작", "needs 'caption' before it"},
        {"a.png 10x10 button caption=A caption@Korean=시작", "two or three lower-case letters"},
        {"a.png 10x10 button caption=A caption@=시작", "two or three lower-case letters"},
        {"a.png 10x10 button caption=A caption@ko=가 caption@ko=나", "given twice"},
    };
    for (const auto& c : cases) {
        // No newline is added here, so these cases also cover a last line that simply ends with
        // the text.
        const auto r = parseManifest(c.line);
        ASSERT_EQ(r.errors.size(), 1u) << c.line;
        EXPECT_NE(r.errors[0].find(c.says), std::string::npos) << c.line << " gave " << r.errors[0];
    }
}
