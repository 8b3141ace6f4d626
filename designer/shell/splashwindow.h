#pragma once

#include <QPixmap>
#include <QWidget>

namespace kib {

// The picture shown once while the designer starts: for 1.5 seconds, or until a key or a
// mouse button is pressed anywhere in the program (that press is used up), or until a
// message or dialog opens.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDisplayMs = 1500;

    // Shows the picture centred over `owner` (over the screen while the owner is hidden);
    // does nothing while one is showing.
    static void ShowSplash(QWidget* owner);
    static void HideSplash();
    static bool IsShowing();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SplashWindow(QWidget* owner);
    ~SplashWindow() override;

    QPixmap picture_;
};

} // namespace kib
