#pragma once

#include <QString>

#include "base/DesignFolders.h"
#include "base/TNamedList.h"
#include "objects/BrowserClasses.h"

class QObject;
class QRect;
struct TWindowOpening;
struct TWindowRequest;
class QWidget;
class TBKel;
class TBState;
class TBMainWeb;
class TBToolWeb;
class TBMainDialog;
class TKelForm;

// The names the main web view and the main dialog have in the object list;
// actions and parents reach them only by these exact spellings.
inline const QString kMainWebName = QStringLiteral("Main Web");
inline const QString kMainDialogName = QStringLiteral("Main Dialog");

// What design objects reach through their owner: the object and state lists,
// the fixed objects, the bitmap registry and what the main window offers
// them. The main window is one; keltool and tests use a headless one.
class TDesignHost {
 public:
  virtual ~TDesignHost() = default;

  // The QObject that owns every design object (the window).
  virtual QObject* HostObject() = 0;
  // The widget that holds a design object's control until its record gives
  // it another parent; the control's one owner is the widget tree.
  virtual QWidget* ControlHolder() = 0;
  // The main window, or null in a headless design.
  virtual TKelForm* MainForm() { return nullptr; }
  // The browsing area (favourites pane and main web view), or null.
  virtual QWidget* WebPanel() { return nullptr; }
  // The control that shows a named object on screen.
  virtual QWidget* FindControl(const QString& name) const;
  // The objects of the web kinds. The browser makes them with their browser
  // controls (a tool web view's in the control holder); where the design has
  // no engine (checking designs, tests) they read their records alone.
  virtual TBMainWeb* CreateMainWeb();
  virtual TBToolWeb* CreateToolWeb();

  // What the main web view's pages ask of the window: a window of their own
  // by the view's new-window policy, full screen, a place and size. Where
  // there is no window, pages get nothing.
  virtual TWindowOpening PageWindow(const TWindowRequest& request);
  virtual void PageFullScreen(bool /*on*/) {}
  virtual void PageGeometry(const QRect& /*geometry*/) {}
  // The main web view's page asks for its window to close.
  virtual void PageClose() {}

  // Switch to a state by name, optionally followed by ",width,height";
  // SetState leaves SetStateMode on, ChangeState off. An error in the
  // state's records leaves as EDesignError; what was applied before stays.
  virtual void SetState(const QString& text) = 0;
  virtual void ChangeState(const QString& text) = 0;

  TBKel* FindObject(const QString& name) const { return Objects.Find(name); }
  // Calls f with every object of class T in the object list, in list order.
  template <class T, class F>
  void ForEachObject(F f) const {
    for (int i = 0; i < Objects.Count(); ++i)
      if (auto* object = qobject_cast<T*>(Objects.Object(i))) f(*object);
  }

  // The design file and where the files it names are found; set before the
  // design is read.
  TDesignFolders Folders;
  TNamedList<TBKel> Objects;
  TNamedList<TBState> States;
  TBMainWeb* MainWeb = nullptr;
  TBMainDialog* MainDialog = nullptr;
  TKVBitmaps* Bitmaps = nullptr;
  TZOrderer Orderer;
  QString CurrentState;
  bool SetStateMode = false;

  // What the last design read was.
  struct TLoadInfo {
    QString file;
    int lines = 0;
    bool scrambled = false;
    int modulus = 0;
  } LastLoad;

 protected:
  // Creates the main web view and main dialog under their fixed names, and
  // the bitmap registry. (Defined with the kind table, which knows the
  // kinds.)
  void CreateDesignParts();
};
