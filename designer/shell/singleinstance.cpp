#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>
#include <QLocalSocket>

#include <unistd.h>

#include "framework/settings.h"

namespace kib {

namespace {

// The first word of a hand-over, so that nothing else that finds the socket is taken for one.
constexpr quint32 kHandOverMagic = 0x4B494230; // "KIB0"
constexpr char kTaken = 'k';
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 5000;
// A hand-over names a few files; anything larger is not one.
constexpr qint64 kLargestHandOver = 1 << 20;

// The desktop the designer's windows appear on: the Wayland session and the X display, whose
// screen number is left out (":0" and ":0.0" are one display). A designer elsewhere is one
// this user cannot see, so it must not take files meant for this desktop.
QByteArray DisplayKey()
{
    QByteArray x11 = qgetenv("DISPLAY");
    const qsizetype screen = x11.indexOf('.', x11.lastIndexOf(':') + 1);
    if (x11.contains(':') && screen >= 0)
        x11.truncate(screen);
    return qgetenv("WAYLAND_DISPLAY") + '/' + x11;
}

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent)
{
    // Only the same user may hand files over.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Receive(socket); });
        }
    });
}

QString SingleInstance::ServerName()
{
    const QByteArray key =
        framework::OpenSettings()->fileName().toUtf8() + '/' + QByteArray::number(getuid()) + '/' + DisplayKey();
    return QStringLiteral("tesselvane-kib-%1")
        .arg(QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16)));
}

bool SingleInstance::HandOver(const QStringList& files, const QString& serverName)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    QStringList absolute;
    for (const QString& file : files)
        absolute << QFileInfo(file).absoluteFilePath();
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << kHandOverMagic << absolute;
    socket.write(message);
    if (!socket.waitForBytesWritten(kAnswerMs))
        return false;
    // Only a designer that answers has taken the files; a hung one leaves us to start.
    return socket.waitForReadyRead(kAnswerMs) && socket.read(1) == QByteArray(1, kTaken);
}

bool SingleInstance::Listen(const QString& serverName)
{
    if (server_.listen(serverName))
        return true;
    // Nobody answered the hand-over, so the socket was left by a designer that ended.
    if (server_.serverError() != QAbstractSocket::AddressInUseError)
        return false;
    QLocalServer::removeServer(serverName);
    return server_.listen(serverName);
}

void SingleInstance::Receive(QLocalSocket* socket)
{
    if (socket->bytesAvailable() > kLargestHandOver) {
        socket->abort();
        return;
    }
    QDataStream in(socket);
    in.startTransaction();
    quint32 magic = 0;
    QStringList files;
    in >> magic >> files;
    if (!in.commitTransaction())
        return; // wait for the rest
    if (magic != kHandOverMagic) {
        socket->abort();
        return;
    }
    socket->write(QByteArray(1, kTaken));
    socket->flush();
    emit filesReceived(files);
}

} // namespace kib
