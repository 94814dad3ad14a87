/*
 * Runs the program in a child process, with a pipe to its input, a pipe from its output and a file
 * for its errors. A command goes out as one line and its answer comes back as one line. However
 * the child ends, by closed input or by a signal, it is waited for once and its status is kept.
 */
#include "play/support/DriveProcess.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace vorbela {

// The process id and the object's address in the name keep tests that run side by side from
// sharing an error file.
DriveProcess::DriveProcess(const std::vector<std::string>& arguments, const std::function<void()>& prepare)
    : errorFile_(std::filesystem::temp_directory_path() /
                 ("vorbela-drive-" + std::to_string(::getpid()) + "-" +
                  std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
    int toChild[2];
    int fromChild[2];
    // O_CLOEXEC closes these descriptors when the program starts; the copies made by dup2 stay
    // open. Otherwise the child would hold the write end of its own input and never see it end.
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
        return;
    }
    std::vector<std::string> words{VORBELA_DRIVE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers are taken once the words are complete, since a vector that grows may move its
    // strings.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const std::string errorPath = errorFile_.string();

    pid_ = ::fork();
    if (pid_ == 0) {
        const int errors = ::open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        ::dup2(errors, STDERR_FILENO);
        if (prepare) {
            prepare();
        }
        ::execv(argv[0], argv.data());
        // Only calls that are safe after a fork, as when the program is being built again just now.
        const std::string_view failed = "cannot run vorbela-drive\n";
        [[maybe_unused]] const auto told = ::write(STDERR_FILENO, failed.data(), failed.size());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // The child's ends are closed in the parent by now. If it kept the write end of the output,
    // reading would not end when the child goes.
    input_ = toChild[1];
    output_ = ::fdopen(fromChild[0], "r");
    // A child that has gone must not end the test with a broken pipe.
    std::signal(SIGPIPE, SIG_IGN);
}

DriveProcess::~DriveProcess() {
    // A child that has not been waited for is ended here, so that it does not outlive the object.
    if (!status_ && pid_ > 0) {
        kill();
    }
    if (output_ != nullptr) {
        std::fclose(output_);
    }
    std::error_code ignored;
    std::filesystem::remove(errorFile_, ignored);
}

std::optional<Json> DriveProcess::run(const std::string& line) {
    post(line);
    std::string answer;
    // The character is an int, so that EOF differs from every byte. An answer that is empty, as
    // when the program has gone, gives no value.
    for (int c = 0; output_ != nullptr && (c = std::fgetc(output_)) != EOF && c != '\n';) {
        answer += static_cast<char>(c);
    }
    if (answer.empty()) {
        return std::nullopt;
    }
    auto parsed = Json::parse(answer);
    return parsed ? std::optional(std::move(*parsed)) : std::nullopt;
}

void DriveProcess::post(const std::string& line) {
    if (input_ < 0) {
        return;
    }
    const std::string text = line + "\n";
    // A write may take only part of the text, so the rest is sent in further turns. With SIGPIPE
    // ignored, writing to a child that has gone fails and ends the loop.
    for (std::size_t sent = 0; sent < text.size();) {
        const auto written = ::write(input_, text.data() + sent, text.size() - sent);
        if (written <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(written);
    }
}

void DriveProcess::kill() {
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGKILL);
        wait();
    }
}

int DriveProcess::finish() {
    // The input must be closed before the wait: a child that reads until its input ends would
    // otherwise wait for the parent, and the parent for it.
    if (input_ >= 0) {
        ::close(input_);
        input_ = -1;
    }
    return wait();
}

std::string DriveProcess::errors() const {
    std::ifstream in(errorFile_);
    return {std::istreambuf_iterator<char>(in), {}};
}

int DriveProcess::wait() {
    // A child can be waited for only once, so later calls return the status kept here. A child
    // ended by SIGKILL, signal 9, gives 137.
    if (!status_) {
        int raw = 0;
        ::waitpid(pid_, &raw, 0);
        status_ = WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : WEXITSTATUS(raw);
        if (input_ >= 0) {
            ::close(input_);
            input_ = -1;
        }
    }
    return *status_;
}

} // namespace vorbela
