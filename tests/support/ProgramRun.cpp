#include "support/ProgramRun.h"

#include "engine/base/Json.h"
#include "engine/base/Value.h"
#include "host/Base64.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

struct Started {
    pid_t                   child = -1;
    std::string             outFile, errFile;
    std::chrono::steady_clock::time_point at;
};

Started Start(const std::vector<std::string>& args, const TempFolder& folder, const std::vector<std::string>& env,
              int number) {
    Started started;
    const std::string stem = folder.path() + "/program-" + std::to_string(number);
    started.outFile = stem + ".out";
    started.errFile = stem + ".err";
    std::vector<std::string> argv = {ProgramPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);
    std::vector<std::string> entries = env;   // putenv keeps the pointers

    started.at = std::chrono::steady_clock::now();
    started.child = fork();
    if (started.child == 0) {
        const int out = open(started.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(started.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        for (std::string& entry : entries) putenv(entry.data());
        execv(raw[0], raw.data());
        _exit(127);
    }
    return started;
}

ProgramRun Wait(const Started& started) {
    ProgramRun run;
    int status = 0;
    if (started.child > 0 && waitpid(started.child, &status, 0) == started.child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started.at).count();
    run.out = ReadAll(started.outFile);
    run.err = ReadAll(started.errFile);
    return run;
}

} // namespace

std::string ProgramPath() { return (std::filesystem::path(QUORVEL_ASSET_DIR).parent_path() / "quorvel").string(); }

ProgramRun RunProgram(const std::vector<std::string>& args, const TempFolder& folder,
                      const std::vector<std::string>& env) {
    return Wait(Start(args, folder, env, 0));
}

std::vector<ProgramRun> RunPrograms(const std::vector<std::vector<std::string>>& argsOfEach,
                                    const TempFolder& folder) {
    std::vector<Started> started;
    for (std::size_t i = 0; i < argsOfEach.size(); ++i)
        started.push_back(Start(argsOfEach[i], folder, {}, static_cast<int>(i) + 1));
    std::vector<ProgramRun> runs;
    for (const Started& one : started) runs.push_back(Wait(one));
    return runs;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> ReadFolder(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file())
            files[std::filesystem::relative(it->path(), folder).string()] = ReadAll(it->path().string());
    return files;
}

std::map<std::string, std::string> StoredRecords(const std::string& dataDir) {
    std::map<std::string, std::string> records;
    const engine::Dictionary* store = engine::Json::parseObject(ReadAll(dataDir + "/UserDefault.json"));
    if (!store) return records;
    for (const auto& [key, value] : *store) {
        const auto* text = dynamic_cast<const engine::String*>(value);
        const std::optional<std::string> json = text ? Base64Decode(text->getString()) : std::nullopt;
        if (json && !json->empty() && json->front() == '{') records[key] = *json;
    }
    return records;
}

const engine::Dictionary* StoredRecord(const std::string& dataDir, const std::string& slot) {
    const auto records = StoredRecords(dataDir);
    const auto it = records.find(slot);
    return it == records.end() ? nullptr : engine::Json::parseObject(it->second);
}
