/// A real PulseAudio server of the test's own: a daemon in a folder of its own, with one microphone
/// that hears silence and a speaker that plays to nowhere, or without either of them, reached only
/// by its own socket. It ends with the test, and with the test's process if that dies first.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Testing {

class SoundServer {
public:
    /// The microphone's name, and what the server shows of it.
    static constexpr const char* kMicrophone = "pello-microphone";
    static constexpr const char* kMicrophoneTitle = "Pello test microphone";
    static constexpr const char* kSpeaker = "pello-speaker";

    /// What it has, as a machine's sound card and microphone.
    struct Devices {
        bool hasSpeaker = true;
        bool hasMicrophone = true;
    };

    /// Starts it, and points the sound server's client library at it.
    SoundServer();
    explicit SoundServer(Devices devices);
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    /// False where PulseAudio is not installed, and so nothing else here has been done.
    bool IsInstalled() const { return isInstalled; }
    /// Why there is none, or the last command failed: empty while all is well.
    const std::string& Trouble() const { return trouble; }

    /// What it has said, as its warnings and its errors.
    std::string Log() const;

    /// Runs the server's own command line client with these arguments; false, with the trouble
    /// said, when it fails.
    bool Tell(const std::vector<std::string>& arguments);
    /// Takes its speaker away, as when a machine's only output is unplugged.
    bool UnplugSpeaker();

    /// Holds it still, as a machine too busy to run it would: it takes connections and answers
    /// nothing until it is let go on. These, and `Stop`, may be called on a thread of the test's
    /// while the game waits for the server on another.
    bool Hold();
    bool LetGoOn();

    /// Ends it at once, and with it the connections of its clients.
    void Stop();

private:
    bool AwaitSocket(std::chrono::steady_clock::duration patience);
    std::string LogFile() const { return folder + "/log"; }

    std::string folder;
    std::string socket;
    bool isInstalled = false;
    pid_t daemon = 0;
    std::string trouble;
};

} // namespace Testing
