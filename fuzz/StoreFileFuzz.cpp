// The store file reader: any file content loads without a fault. A file that is a JSON object of
// texts is taken whole; any other is kept aside byte for byte (moved, or copied when some of its
// values are texts the store keeps).
#include "FuzzSupport.h"

#include "engine/base/Json.h"
#include "engine/base/Value.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> DamagedCopies(const std::string& folder) {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("UserDefault.json.damaged-", 0) == 0) copies.push_back(entry.path());
    return copies;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUpOnce();
    const std::string folder = fuzz::ScratchFolder();
    const std::string bytes(fuzz::Text(data, size));
    std::ofstream(folder + "UserDefault.json", std::ios::binary | std::ios::trunc) << bytes;

    engine::UserDefault& store = engine::UserDefault::shared();
    store.reload();

    const engine::Dictionary* object = engine::Json::parseObject(bytes);
    bool allTexts = object != nullptr;
    if (object)
        for (const auto& [key, value] : *object) {
            const auto* text = dynamic_cast<const engine::String*>(value);
            if (!text) allTexts = false;
            else if (store.getStringForKey(key, "\x01missing") != text->getString()) fuzz::Broken("a text value was lost");
        }
    const auto copies = DamagedCopies(folder);
    if (allTexts && !copies.empty()) fuzz::Broken("a good file was called damaged");
    if (!allTexts && (copies.size() != 1 || Read(copies.front()) != bytes)) fuzz::Broken("a damaged file was not kept byte for byte");
    if (!allTexts && object && Read(folder + "UserDefault.json").empty()) fuzz::Broken("the good values were not written back");

    for (const auto& copy : copies) std::filesystem::remove(copy);
    std::filesystem::remove(folder + "UserDefault.json");
    fuzz::EndOfInput();
    return 0;
}
