#pragma once

#include <QObject>
#include <QWidget>

#include "objects/TDesignHost.h"

// A design without a window: the objects and states a design file builds,
// for checking designs and for tests. Applying a state re-reads its records
// with the same conversions as the window does, and changes no window.
class TDesignModel : public QObject, public TDesignHost {
  Q_OBJECT

 public:
  TDesignModel();
  QObject* HostObject() override { return this; }
  QWidget* ControlHolder() override { return &holder_; }
  void SetState(const QString& text) override { EnterState(text, true); }
  void ChangeState(const QString& text) override { EnterState(text, false); }

  // Reads a design file into this model; the files it names are found from
  // its folder, as for a design named on the browser's command line.
  void LoadDesign(const QString& fileName);

 private:
  void EnterState(const QString& text, bool setStateMode);

  // Holds the controls that design objects make; never shown.
  QWidget holder_;
};
