// A file's bytes mapped: what they are, what is none, and a file replaced meanwhile.
#include "engine/store/MappedFile.h"

#include "support/TempFolder.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

// The size goes along with the pointer, so zero bytes in the data are compared too instead of
// ending the string.
std::string bytesOf(const engine::MappedFile& file) {
    return {reinterpret_cast<const char*>(file.data()), file.size()};
}

TEST(MappedFileTest, HoldsTheFilesBytesAndNothingForWhatIsNoFile) {
    TempFolder folder;
    std::string face(300000, '\0');
    // 7 shares no factor with 256, so any 256 bytes in a row hold every byte value once, zero
    // included.
    for (std::size_t i = 0; i < face.size(); ++i) face[i] = static_cast<char>(i * 7);
    folder.write("face.ttf", face);
    folder.write("empty.ttf", "");
    folder.write("dir/inside.ttf", "x");

    EXPECT_EQ(bytesOf(engine::MappedFile(folder / "face.ttf")), face);
    for (const char* none : {"empty.ttf", "missing.ttf", "dir"}) EXPECT_TRUE(engine::MappedFile(folder / none).empty()) << none;
}

TEST(MappedFileTest, AFileReplacedByARenameKeepsItsOldBytes) {
    TempFolder folder;
    folder.write("face.ttf", "old face");
    folder.write("new.ttf", "the new face");
    // Mapped before the rename, which only moves a name: the old file's bytes live on for as long
    // as something still maps them.
    const engine::MappedFile mapped(folder / "face.ttf");
    ASSERT_EQ(std::rename((folder / "new.ttf").c_str(), (folder / "face.ttf").c_str()), 0);
    EXPECT_EQ(bytesOf(mapped), "old face");
    EXPECT_EQ(bytesOf(engine::MappedFile(folder / "face.ttf")), "the new face");
}

} // namespace
