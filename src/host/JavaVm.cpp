/*
 * Loads the JVM library at run time, starts one machine with the host jar on its class path, and
 * remembers the outcome for the whole process. Shared makes the single attempt through Start,
 * which checks the jar, prepares the options, and gets the creating function from LoadJvm. Success
 * or failure stays in one Machine, which Env also reads, so Shared has to come first for Env to
 * have a machine.
 */
#include "host/JavaVm.h"

#include "engine/base/Log.h"
#include "host/ProgramFiles.h"
#include "platform/JniHostBridge.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace {

// Once tried is set, either vm is there or error says why not.
struct Machine {
    JavaVM*                 vm = nullptr;
    bool                    tried = false;
    std::string             error;
};

Machine& TheMachine() {
    static Machine machine;
    return machine;
}

// Entries are joined with colons and searched in order, so for a class found in both, the host jar
// wins over the extras.
std::string ClassPath(const std::vector<std::string>& extra) {
    std::string path = JavaVm::HostJarPath();
    for (const std::string& entry : extra) path += ":" + entry;
    return path;
}

using CreateJavaVm = jint (*)(JavaVM**, void**, void*);

// libjvm is loaded only by a program that runs the Java host: the desktop host's launches and
// memory do not pay for it
CreateJavaVm LoadJvm(std::string& error) {
    // RTLD_NOW resolves the library's symbols here, so a broken install fails with a message
    // instead of at a later call.
    void* const library = dlopen(QUORVEL_JVM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error = std::string("The Java virtual machine cannot be loaded (") + (why ? why : QUORVEL_JVM_LIBRARY) +
                "). Install it: ./scripts/setup.";
        return nullptr;
    }
    // kept loaded: a started machine lives until the process exits
    auto create = reinterpret_cast<CreateJavaVm>(dlsym(library, "JNI_CreateJavaVM"));
    if (!create) error = std::string("The Java virtual machine library has no JNI_CreateJavaVM: ") + QUORVEL_JVM_LIBRARY;
    return create;
}

void Start(Machine& machine, const std::vector<std::string>& extra) {
    std::error_code ec;
    // Checked first because a JVM starts without complaint when a class path entry is missing; the
    // failure would only show later as a class not found.
    if (!std::filesystem::is_regular_file(JavaVm::HostJarPath(), ec)) {
        machine.error = "The Java host is not built (" + JavaVm::HostJarPath() +
                        " is missing). Build the game first: cmake --build <build folder>.";
        return;
    }
    // The options hold pointers into this string, so it must live until create returns.
    const std::string classPath = "-Djava.class.path=" + ClassPath(extra);
    // an embedded host: our signal handlers stand, a small heap and one plain collector, the
    // quick compiler only, no performance files in /tmp and no attaching from outside
    const char* const flags[] = {"-Xrs", "-Xms8m", "-Xmx96m", "-Xss1m", "-XX:+UseSerialGC",
                                 "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData", "-XX:+DisableAttachMechanism",
                                 "-Djava.awt.headless=true", "-Dfile.encoding=UTF-8"};
    std::vector<JavaVMOption> options;
    options.push_back({const_cast<char*>(classPath.c_str()), nullptr});
    for (const char* flag : flags) options.push_back({const_cast<char*>(flag), nullptr});
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the JVM does not know makes the start fail rather than being dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    const CreateJavaVm create = LoadJvm(machine.error);
    if (!create) return;
    JNIEnv* env = nullptr;
    const jint status = create(&machine.vm, reinterpret_cast<void**>(&env), &args);
    if (status != JNI_OK) {
        // Cleared because Shared takes a non-null vm to mean a running machine.
        machine.vm = nullptr;
        machine.error = "The Java virtual machine did not start (JNI_CreateJavaVM returned " +
                        std::to_string(status) + ").";
        return;
    }
    engine::logDebug("host: Java started with %s", classPath.c_str());
}

} // namespace

namespace JavaVm {

JavaVM* Shared(std::string& error, const std::vector<std::string>& extra) {
    Machine& machine = TheMachine();
    if (!machine.tried) {
        // Set before the attempt, so a failed start is not repeated: later calls get the same
        // stored message.
        machine.tried = true;
        Start(machine, extra);
    }
    if (!machine.vm) error = machine.error;
    return machine.vm;
}

// A JNIEnv belongs to one thread, so it is asked for on each call and not kept.
JNIEnv* Env() { return AttachedEnv(TheMachine().vm); }

std::string HostJarPath() {
    // With an empty probe the candidates themselves are tested. If neither exists the build
    // folder's path comes back, so the result may name a missing file. The answer is then fixed
    // for the process.
    static const std::string jar = FirstHolding(HostJarCandidates(ExecutableFolder()), "");
    return jar;
}

} // namespace JavaVm
