#include "support/sound_server.h"

#include "engine/core/files.h"
#include "support/world.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <thread>

/// SDL's driver for the server leaves a few of its client library's allocations behind when audio
/// is let go of, some of them on a thread of its own; SDL's frames have no names to tell them by.
extern "C" const char* __lsan_default_suppressions() { return "leak:libpulse.so\n"; }

namespace Testing {
namespace {

/// Long enough for a busy machine; a server that answers at all does so within a second.
constexpr auto kPatience = std::chrono::seconds(15);
/// Ends the daemon once no client has been connected for this long, should it be left behind.
constexpr int kIdleSeconds = 10;

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::filesystem::path candidate =
            std::filesystem::path(folders.substr(0, end)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return {};
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

SoundServer::SoundServer() : SoundServer(Devices{}) {}

SoundServer::SoundServer(Devices devices)
    : folder(TempFolder() + "/sound-server"), socket(folder + "/native") {
    const std::string program = FindProgram("pulseaudio");
    if (program.empty() || FindProgram("pactl").empty()) {
        trouble = "PulseAudio is not installed: no pulseaudio and pactl on the PATH";
        return;
    }
    isInstalled = true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);

    // Only what it needs: none of the user's settings and folders, no display, a session bus
    // where there is none (so that none is looked for or started), no real-time priority (which
    // root would get, and a busy machine would feel). As root it warns, and runs all the same in
    // folders of its own.
    std::vector<std::string> arguments = {
        program,
        "--daemonize=no",
        "--use-pid-file=no",
        "--realtime=no",
        "--high-priority=no",
        fmt::format("--exit-idle-time={}", kIdleSeconds),
        "--log-target=stderr",
        "-n",
        "-L",
        fmt::format("module-native-protocol-unix socket={} auth-anonymous=1 auth-cookie-enabled=0",
                    socket),
    };
    if (devices.hasSpeaker) {
        arguments.insert(arguments.end(),
                         {"-L", fmt::format("module-null-sink sink_name={}", kSpeaker)});
    }
    if (devices.hasMicrophone) {
        arguments.insert(arguments.end(),
                         {"-L", fmt::format("module-null-source source_name={} description='{}'",
                                            kMicrophone, kMicrophoneTitle)});
    }
    std::vector<std::string> environment = {
        "PATH=/usr/bin:/bin",
        "HOME=" + folder,
        "XDG_RUNTIME_DIR=" + folder,
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + folder + "/no-bus",
    };
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    const int log = open(LogFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t parent = getpid();

    daemon = fork();
    if (daemon == 0) {
        // Only what is safe between fork and exec in a process with threads.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        const int nowhere = open("/dev/null", O_RDWR);
        dup2(nowhere, STDIN_FILENO);
        dup2(nowhere, STDOUT_FILENO);
        dup2(log >= 0 ? log : nowhere, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (log >= 0) close(log);
    if (daemon < 0) {
        daemon = 0;
        trouble = fmt::format("PulseAudio could not be started: {}", std::strerror(errno));
        return;
    }
    if (!AwaitSocket(kPatience)) {
        Stop();
        trouble = fmt::format("PulseAudio did not answer: {}\n{}", trouble, Log());
        return;
    }
    setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
}

SoundServer::~SoundServer() {
    Stop();
    unsetenv("PULSE_SERVER");
}

std::string SoundServer::Log() const { return Engine::ReadFile(LogFile()).value_or(""); }

bool SoundServer::AwaitSocket(std::chrono::steady_clock::duration patience) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socket.size() >= sizeof(address.sun_path)) {
        trouble = "its socket's path is too long";
        return false;
    }
    std::strcpy(address.sun_path, socket.c_str());
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(daemon, &status, WNOHANG) == daemon) {
            daemon = 0;
            trouble = "it ended at once";
            return false;
        }
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool isUp =
            connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        close(probe);
        if (isUp) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    trouble = "no socket in time";
    return false;
}

bool SoundServer::Tell(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {FindProgram("pactl")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "HOME=" + folder,
                                            "PULSE_SERVER=unix:" + socket};
    std::vector<char*> argv = Pointers(command);
    std::vector<char*> envp = Pointers(environment);
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) == 0) {
        waitpid(child, &status, 0);
    }
    if (status == 0) return true;
    trouble = fmt::format("pactl {} failed", fmt::join(arguments, " "));
    return false;
}

bool SoundServer::UnplugSpeaker() { return Tell({"unload-module", "module-null-sink"}); }

bool SoundServer::Hold() { return daemon != 0 && kill(daemon, SIGSTOP) == 0; }

bool SoundServer::LetGoOn() { return daemon != 0 && kill(daemon, SIGCONT) == 0; }

void SoundServer::Stop() {
    if (daemon == 0) return;
    kill(daemon, SIGKILL);
    waitpid(daemon, nullptr, 0);
    daemon = 0;
}

} // namespace Testing
