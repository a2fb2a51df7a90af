#pragma once

#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <utility>

// A web server on 127.0.0.1 for the tests: serves fixed pages by path and
// keeps the path of every request it was sent, and its cookies. With a
// certificate and key it speaks https.
class TLocalServer : public QTcpServer {
 public:
  TLocalServer() : TLocalServer(QSslCertificate(QByteArray()), QSslKey()) {}
  TLocalServer(const QSslCertificate& certificate, const QSslKey& key)
      : certificate_(certificate), key_(key) {
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = nextPendingConnection()) Serve(socket);
    });
  }

  void Page(const QString& path, const QByteArray& html) { pages_[path] = html; }
  QByteArray Page(const QString& path) const { return pages_.value(path); }
  // Answers path with bytes of that content type.
  void File(const QString& path, const QByteArray& bytes, const QByteArray& type) {
    pages_[path] = bytes;
    types_[path] = type;
  }
  // Answers path with a file to save under the name the server suggests.
  void Download(const QString& path, const QString& name, const QByteArray& bytes) {
    pages_[path] = bytes;
    downloads_[path] = name;
  }
  // Answers path with bytes to save, 64 KiB every msPerChunk, under the name
  // the server suggests (none where empty); after held bytes, when given,
  // it sends no more and leaves the answer open.
  void Trickle(const QString& path, const QString& name, const QByteArray& bytes, int msPerChunk,
               qsizetype held = -1) {
    trickles_[path] = {name, bytes, msPerChunk, held < 0 ? bytes.size() : held};
  }
  // Never answers path: a load that waits for it goes on until stopped.
  void Hold(const QString& path) { held_ << path; }
  // Answers path with a permanent redirect to location.
  void Redirect(const QString& path, const QString& location) { redirects_[path] = location; }
  // Answers path with 401 and Basic authentication of the realm, until a
  // request brings the user and password.
  void Protect(const QString& path, const QString& realm, const QString& user,
               const QString& password) {
    protected_[path] = {realm, (user + QLatin1Char(':') + password).toUtf8().toBase64()};
  }
  QString Url(const QString& path) const {
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(certificate_.isNull() ? "http" : "https")
        .arg(serverPort())
        .arg(path);
  }
  // The paths asked for, in order, and the cookies each request sent.
  const QStringList& Requests() const { return requests_; }
  const QStringList& Cookies() const { return cookies_; }

 protected:
  void incomingConnection(qintptr descriptor) override {
    if (certificate_.isNull()) return QTcpServer::incomingConnection(descriptor);
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
      delete socket;
      return;
    }
    socket->setLocalCertificate(certificate_);
    socket->setPrivateKey(key_);
    // A client that refuses the certificate ends the handshake; so be it.
    QObject::connect(socket, &QSslSocket::sslErrors, socket, [socket] { socket->abort(); });
    socket->startServerEncryption();
    addPendingConnection(socket);
  }

 private:
  struct TProtection {
    QString realm;
    QByteArray credentials;
  };

  static QByteArray Header(const QByteArray& request, const QByteArray& name) {
    for (const QByteArray& line : request.split('\n'))
      if (line.toLower().startsWith(name.toLower() + ':'))
        return line.mid(name.size() + 1).trimmed();
    return QByteArray();
  }

  void Serve(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
      QByteArray& request = buffers_[socket];
      request += socket->readAll();
      if (request.size() > 65536) socket->abort();
      if (!request.contains("\r\n\r\n")) return;
      const QString path = QString::fromLatin1(request.split(' ').value(1));
      requests_ << path;
      cookies_ << QString::fromLatin1(Header(request, "Cookie"));
      const QByteArray authorization = Header(request, "Authorization");
      buffers_.remove(socket);
      const QString page = path.section(QLatin1Char('?'), 0, 0);
      if (protected_.contains(page) &&
          authorization != "Basic " + protected_.value(page).credentials) {
        const QByteArray body = "<title>Refused</title>refused";
        socket->write("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"" +
                      protected_.value(page).realm.toUtf8() +
                      "\"\r\nContent-Type: text/html\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
        return;
      }
      if (held_.contains(page)) return;
      if (trickles_.contains(page)) return Send(socket, trickles_.value(page));
      if (redirects_.contains(page)) {
        socket->write(
            "HTTP/1.1 301 Moved Permanently\r\nLocation: " + redirects_.value(page).toUtf8() +
            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
      }
      const bool found = pages_.contains(page);
      const QByteArray body = found ? pages_.value(page) : QByteArray("not here");
      const QByteArray type =
          types_.contains(page) ? types_.value(page)
          : downloads_.contains(page)
              ? "application/octet-stream\r\nContent-Disposition: attachment; filename=\"" +
                    downloads_.value(page).toUtf8() + '"'
              : QByteArray("text/html; charset=utf-8");
      socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                    QByteArray("Content-Type: ") + type + "\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
      socket->disconnectFromHost();
    });
  }

  struct TTrickle {
    QString name;
    QByteArray bytes;
    int msPerChunk;
    qsizetype held;
  };

  void Send(QTcpSocket* socket, const TTrickle& trickle) {
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n" +
                  (trickle.name.isEmpty() ? QByteArray()
                                          : "Content-Disposition: attachment; filename=\"" +
                                                trickle.name.toUtf8() + "\"\r\n") +
                  "Content-Length: " + QByteArray::number(trickle.bytes.size()) +
                  "\r\nConnection: close\r\n\r\n");
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, trickle, sent] {
      const qsizetype chunk = std::min<qsizetype>(65536, trickle.held - *sent);
      if (chunk <= 0) return timer->stop();
      socket->write(trickle.bytes.mid(*sent, chunk));
      *sent += chunk;
      if (*sent == trickle.bytes.size()) socket->disconnectFromHost();
    });
    timer->start(trickle.msPerChunk);
  }

  QMap<QString, TTrickle> trickles_;
  QMap<QString, QByteArray> pages_;
  QMap<QString, QString> redirects_;
  QSet<QString> held_;
  QMap<QString, QString> downloads_;
  QMap<QString, QByteArray> types_;
  QMap<QString, TProtection> protected_;
  QMap<QTcpSocket*, QByteArray> buffers_;
  QStringList requests_;
  QStringList cookies_;
  QSslCertificate certificate_;
  QSslKey key_;
};

// A self-signed certificate for 127.0.0.1 and its key, made now (openssl).
inline std::pair<QSslCertificate, QSslKey> SelfSignedCertificate(const QString& folder) {
  const QString cert = folder + QStringLiteral("/cert.pem"),
                key = folder + QStringLiteral("/key.pem");
  QProcess::execute(
      QStringLiteral("openssl"),
      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
  QFile certFile(cert), keyFile(key);
  if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
    return {QSslCertificate(QByteArray()), QSslKey()};
  return {QSslCertificate(&certFile, QSsl::Pem), QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem)};
}
