#pragma once

#include <QString>

#include "tipfile.h"

namespace kib {

// What the tip-of-the-day dialog shows and remembers, without its widgets. Reads its settings
// when made; stores the file position when it ends with the tips file open.
class TipOfTheDay {
public:
    explicit TipOfTheDay(const QString& tipsPath);
    ~TipOfTheDay();
    TipOfTheDay(const TipOfTheDay&) = delete;
    TipOfTheDay& operator=(const TipOfTheDay&) = delete;

    // Whether the designer shows a tip when it starts, as the settings say.
    static bool ShowAtStartup();

    bool showAtStartup() const { return showAtStartup_; }
    void setShowAtStartup(bool show) { showAtStartup_ = show; }
    const QString& tip() const { return tip_; }
    bool canShowNext() const { return tips_.isOpen(); }

    void nextTip();
    // The Close button: remembers the check box. Other ways of closing store nothing.
    void close();

private:
    TipFile tips_;
    QString tip_;
    bool showAtStartup_ = true;
};

inline constexpr const char* kTipsMissingText = "Tips file does not exist in the prescribed directory";
inline constexpr const char* kTipsTroubleText = "Trouble reading the tips file";
inline constexpr const char* kTipsEmptyText = "The tips file holds no tips.";

} // namespace kib
