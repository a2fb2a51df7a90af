#pragma once

#include <QString>

#include "BrowserClasses.h"
#include "TNamedList.h"

class QObject;
class QWidget;
class TBKel;
class TBState;
class TBMainWeb;
class TBMainDialog;
class TEmbeddedWB;
class TKVBuilder;
class TDesignLines;

// What design objects reach through their owner: the object and state lists,
// the fixed objects, the bitmap registry and the loader that fills them. The
// main window is one; keltool and tests use a headless one.
class TDesignHost {
 public:
  virtual ~TDesignHost() = default;

  // The QObject that owns every design object (the window).
  virtual QObject* HostObject() = 0;
  // The control that shows a named object on screen.
  virtual QWidget* FindControl(const QString& name) const;

  TBKel* FindObject(const QString& name) const { return Objects.Find(name); }

  // Reads the design and builds its objects into this host. Errors leave as
  // EDesignError with the file, the line and the reason.
  void LoadDesign(const QString& fileName);

  TNamedList<TBKel> Objects;
  TNamedList<TBState> States;
  TBMainWeb* MainWeb = nullptr;
  TBMainDialog* MainDialog = nullptr;
  TKVBitmaps* Bitmaps = nullptr;
  TZOrderer Orderer;
  QString CurrentState;
  bool SetStateMode = false;

  // What the last LoadDesign read.
  struct TLoadInfo {
    int lines = 0;
    bool scrambled = false;
    int modulus = 0;
  } LastLoad;

 protected:
  // Creates the main web view and main dialog under their fixed names, and
  // the bitmap registry. web is the window's browser control, or null.
  void CreateDesignParts(TEmbeddedWB* web, TKVBuilder* window);

 private:
  void ReadObjectLine(const TDesignLines& lines, int& cursor);
};
