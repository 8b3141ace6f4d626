#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Acts on the next modal dialog once it runs, so that a test can open one and still go on:
// `act` must close it. Should no dialog appear within two seconds, the test fails and the
// modal widget that may come later is left alone.
inline void WhenModalDialogRuns(std::function<void(QWidget*)> act)
{
    auto deadline = std::make_shared<QDeadlineTimer>(2000);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act = std::move(act), deadline, poll] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            act(dialog);
            *poll = nullptr; // breaks the cycle of the shared function holding itself
            return;
        }
        if (deadline->hasExpired()) {
            ADD_FAILURE() << "no modal dialog appeared";
            *poll = nullptr;
            return;
        }
        QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}
