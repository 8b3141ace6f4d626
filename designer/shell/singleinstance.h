#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

namespace kib {

// One designer per user and desktop: a designer started while another runs on the same
// display hands its project files to the running one over a local socket and ends. The
// socket's name follows the user's settings and the display (the X display, the Wayland
// session), so that designers with separate settings, or on desktops that cannot see each
// other, stay separate.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QObject* parent = nullptr);

    static QString ServerName();
    // Hands `files` (made absolute here) to the running designer; true when one took them.
    static bool HandOver(const QStringList& files, const QString& serverName = ServerName());

    // Takes files from designers started later; false when the socket cannot be made.
    bool Listen(const QString& serverName = ServerName());

signals:
    // Files handed over by another designer; empty: it was only started again.
    void filesReceived(const QStringList& files);

private:
    void Receive(QLocalSocket* socket);

    QLocalServer server_;
};

} // namespace kib
