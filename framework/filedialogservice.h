#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace framework {

struct FileDialogRequest {
    enum class Mode { Open, Save, Folder }; // Folder: an existing or new folder
    Mode mode = Mode::Open;
    QString caption;
    QString initialPath;   // folder, or a file name to propose
    QString filter;        // "Tesselvane App (*.pfa);;All Files (*)"
    QString defaultSuffix; // added to a typed name without one, e.g. "pfa"
};

// Every open and save question goes through the installed service: a file dialog with a
// display, "cancelled" without one, a script in tests.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> ask(const FileDialogRequest& request) = 0;
};

// Answers every question with "cancelled": nobody can be asked.
class NoFileDialogService : public FileDialogService {
public:
    std::optional<QString> ask(const FileDialogRequest&) override { return std::nullopt; }
};

// Answers from a script (an empty optional means cancel), then cancels; keeps the requests.
class ScriptedFileDialogs : public FileDialogService {
public:
    std::optional<QString> ask(const FileDialogRequest& request) override;
    void scriptAnswer(std::optional<QString> answer) { script_.push_back(std::move(answer)); }
    const std::vector<FileDialogRequest>& requests() const { return requests_; }

private:
    std::deque<std::optional<QString>> script_;
    std::vector<FileDialogRequest> requests_;
};

std::unique_ptr<FileDialogService> InstallFileDialogService(std::unique_ptr<FileDialogService> service);
std::optional<QString> AskFileName(const FileDialogRequest& request);

// Installs a script for the lifetime of the object and puts the previous service back.
class ScopedFileDialogs {
public:
    ScopedFileDialogs();
    ~ScopedFileDialogs();
    ScopedFileDialogs(const ScopedFileDialogs&) = delete;
    ScopedFileDialogs& operator=(const ScopedFileDialogs&) = delete;
    ScriptedFileDialogs* operator->() { return script_; }

private:
    ScriptedFileDialogs* script_;
    std::unique_ptr<FileDialogService> previous_;
};

} // namespace framework
