#pragma once

#include <QObject>

#include "TDesignHost.h"

// A design without a window: the objects and states a design file builds,
// for checking designs and for tests.
class TDesignModel : public QObject, public TDesignHost {
  Q_OBJECT

 public:
  TDesignModel();
  QObject* HostObject() override { return this; }
};
