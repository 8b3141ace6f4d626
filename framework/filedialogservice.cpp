/*
 * Holds the process-wide FileDialogService to which AskFileName forwards, starting with
 * NoFileDialogService, which cancels every request. InstallFileDialogService swaps in a new
 * service and returns the old one. ScopedFileDialogs uses that pair to put a ScriptedFileDialogs
 * in place for its lifetime and to restore the previous service afterwards.
 */
#include "filedialogservice.h"

namespace framework {

namespace {

std::unique_ptr<FileDialogService>& installed()
{
    // A function-local static, so the default service is created on first use.
    static std::unique_ptr<FileDialogService> service = std::make_unique<NoFileDialogService>();
    return service;
}

} // namespace

std::optional<QString> ScriptedFileDialogs::ask(const FileDialogRequest& request)
{
    // Every request is recorded, even after the script has run out.
    requests_.push_back(request);
    std::optional<QString> answer;
    if (!script_.empty()) {
        // The swap moves the front answer out. Once the script is empty, the answer stays empty,
        // meaning cancelled.
        answer.swap(script_.front());
        script_.pop_front();
    }
    return answer;
}

std::unique_ptr<FileDialogService> InstallFileDialogService(std::unique_ptr<FileDialogService> service)
{
    std::swap(installed(), service);
    return service;
}

std::optional<QString> AskFileName(const FileDialogRequest& request) { return installed()->ask(request); }

ScopedFileDialogs::ScopedFileDialogs()
{
    auto script = std::make_unique<ScriptedFileDialogs>();
    // The raw pointer stays usable while the script remains installed; ownership passes to the
    // installed service.
    script_ = script.get();
    previous_ = InstallFileDialogService(std::move(script));
}

// Nested scopes must end in reverse order, or a later restore would reinstall a service that was
// already replaced.
ScopedFileDialogs::~ScopedFileDialogs() { InstallFileDialogService(std::move(previous_)); }

} // namespace framework
