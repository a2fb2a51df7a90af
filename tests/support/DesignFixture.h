#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "BmpWriter.h"
#include "base/DesignFolders.h"
#include "base/TDesignLines.h"

// Design text from lines, joined with CR LF as the design tool writes them.
inline QByteArray DesignBytes(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += line.toLatin1() + "\r\n";
  return bytes;
}

inline TDesignLines DesignLines(const QStringList& lines) {
  return TDesignLines::Split(DesignBytes(lines));
}

// A folder of its own with a Config.KEL in it.
class TDesignFolder {
 public:
  explicit TDesignFolder(const QByteArray& design) { Write(QStringLiteral("Config.KEL"), design); }
  void Write(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(Path(name)).path());
    QFile file(Path(name));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }
  QString Path(const QString& name = QString()) const {
    return name.isEmpty() ? dir_.path() : dir_.filePath(name);
  }
  // Its design as a window is given it: found in the folder, not named.
  TDesignFolders Folders() const {
    return TDesignFolders(Path(QStringLiteral("Config.KEL")), false);
  }

 private:
  QTemporaryDir dir_;
};

// A folder whose design is a main dialog with a skin of one colour and the
// given size (skin.bmp), the dialog's own keys, and the records after it.
inline std::unique_ptr<TDesignFolder> SkinnedFolder(const QSize& skin, const QStringList& dialog,
                                                    const QStringList& records,
                                                    QRgb colour = qRgb(200, 200, 200)) {
  auto folder = std::make_unique<TDesignFolder>(
      DesignBytes(QStringList{"h", "", "Object=MainDialog", "Bitmap=skin.bmp"} + dialog +
                  QStringList{"end"} + records));
  WriteBmp(folder->Path(QStringLiteral("skin.bmp")), skin.width(), skin.height(), 24, {},
           QVector<uint>(skin.width() * skin.height(), colour));
  return folder;
}

// A state of that name that puts the main web view at a place, then the
// state's records of other objects.
inline QStringList StateWithWeb(const QString& name, const QRect& web,
                                const QStringList& objects = {}) {
  return QStringList{"Object=State",
                     "Name=" + name,
                     "Object=Web",
                     "Left=" + QString::number(web.left()),
                     "Top=" + QString::number(web.top()),
                     "Width=" + QString::number(web.width()),
                     "Height=" + QString::number(web.height()),
                     "end"} +
         objects + QStringList{"endState"};
}

// A URL hook that matches addresses holding the text and cancels them, after
// the given lines (a target, commands and their parameters).
inline QStringList CancellingHook(const QString& text, const QStringList& lines = {}) {
  return QStringList{"Hook=" + text, ""} + lines +
         QStringList{"Source=URL and Cancel", "Fuzzy=1", "Cancel=1", "end"};
}

// A label on the main dialog with one of the label styles.
inline QStringList StyledLabel(const QString& name, const QString& style) {
  return {"Object=Label", "Name=" + name, "Parent=Main Dialog", "Style=" + style, "end"};
}

// A window of 500 x 400 with an address box bound to the main web view at
// the top and the page beneath it.
inline std::unique_ptr<TDesignFolder> AddressBoxOverPage() {
  return SkinnedFolder({500, 400}, {"NormalState=Normal"},
                       QStringList{"Object=Web", "end", "Object=Edit", "Name=Address",
                                   "Style=Addressbar:Main Web", "Parent=Main Dialog", "end"} +
                           StateWithWeb(QStringLiteral("Normal"), {0, 40, 500, 360},
                                        {"Object=Edit", "Name=Address", "Left=10", "Top=10",
                                         "Width=300", "Height=20", "end"}));
}
