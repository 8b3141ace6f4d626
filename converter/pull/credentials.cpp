/*
 * Gets the CouchDB sign-in from environment variables or by asking on the controlling terminal.
 * Ask opens /dev/tty through a Terminal. For the password, the Terminal turns echo off and
 * installs handlers that turn it back on if a signal ends the program; its destructor undoes both.
 * The handlers read the file-scope quietTerminal and echoingTerminal, which every Terminal with
 * echo off overwrites, so the scheme assumes one question at a time.
 */
#include "credentials.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string>

namespace converter {

namespace {

// While the echo is off, a signal that ends the program first turns it back on, so that the
// shell is not left typing blind.
int quietTerminal = -1;
termios echoingTerminal{};
constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGQUIT, SIGHUP};

// Runs as a signal handler. It restores the saved settings, then resets the signal to its default
// action and raises it again, so the program ends as it would have without the handler.
void RestoreEchoAndEnd(int signal)
{
    ::tcsetattr(quietTerminal, TCSAFLUSH, &echoingTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The terminal the program runs in, for the time of one question; echo off when asked.
class Terminal {
public:
    // The terminal is opened only when standard input is one. Asking on /dev/tty reaches the user
    // even when standard output or standard error is redirected.
    explicit Terminal(bool echo) : fd_(::isatty(STDIN_FILENO) ? ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC) : -1)
    {
        // If tcgetattr fails, echo stays on, no handlers are installed and restore_ stays false,
        // so the destructor only closes the file.
        if (fd_ >= 0 && !echo && ::tcgetattr(fd_, &saved_) == 0) {
            termios quiet = saved_;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            // The globals are filled before the handlers are installed, so a signal that arrives
            // at once still finds the settings to restore.
            quietTerminal = fd_;
            echoingTerminal = saved_;
            for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
                previous_[i] = std::signal(kEndingSignals[i], RestoreEchoAndEnd);
            restore_ = true;
            ::tcsetattr(fd_, TCSAFLUSH, &quiet);
        }
    }
    ~Terminal()
    {
        if (restore_) {
            ::tcsetattr(fd_, TCSAFLUSH, &saved_);
            for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
                std::signal(kEndingSignals[i], previous_[i]);
            Write("\n"); // the Enter the user typed did not show
        }
        if (fd_ >= 0)
            ::close(fd_);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    bool open() const { return fd_ >= 0; }
    void Write(const std::string& text) const
    {
        // Loops because write may take fewer bytes than offered; an error or a write of zero bytes
        // abandons the rest.
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
            if (n <= 0)
                return;
            done += static_cast<std::size_t>(n);
        }
    }
    // One line, without its line end.
    std::string ReadLine() const
    {
        std::string line;
        char c = 0;
        // Reads one byte at a time, so nothing after the line end is consumed; end of file or a
        // read error also ends the line.
        while (::read(fd_, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

private:
    int fd_;
    termios saved_{};
    std::array<void (*)(int), kEndingSignals.size()> previous_{};
    bool restore_ = false;
};

std::optional<QString> Ask(const char* prompt, bool echo)
{
    Terminal terminal(echo);
    if (!terminal.open())
        return std::nullopt;
    terminal.Write(prompt);
    const QString answer = QString::fromLocal8Bit(terminal.ReadLine());
    // An empty line counts as no answer, so pressing Enter alone cancels the sign-in.
    return answer.isEmpty() ? std::nullopt : std::optional(answer);
}

} // namespace

std::optional<Credentials> CredentialsFromEnvironment()
{
    const QString user = qEnvironmentVariable("TESR_COUCHDB_USER");
    if (user.isEmpty())
        return std::nullopt;
    // A password that is set but empty is still used; only its presence is checked.
    if (qEnvironmentVariableIsSet("TESR_COUCHDB_PASSWORD"))
        return Credentials{user, qEnvironmentVariable("TESR_COUCHDB_PASSWORD")};
    return AskCredentials(user);
}

std::optional<Credentials> AskCredentials(const QString& user)
{
    // When the user name is given, only the password is asked for.
    const std::optional<QString> name = user.isEmpty() ? Ask("User name: ", true) : std::optional(user);
    if (!name)
        return std::nullopt;
    const std::optional<QString> password = Ask("Password: ", false);
    if (!password)
        return std::nullopt;
    return Credentials{*name, *password};
}

} // namespace converter
