/*
 * Default answers for hosts: controls are found through the object list, and page windows are
 * refused.
 */
#include "objects/TDesignHost.h"

#include "objects/TBKel.h"
#include "web/TNavigationHandler.h"

QWidget* TDesignHost::FindControl(const QString& name) const {
  const TBKel* object = FindObject(name);
  // Null means either an unknown name or an object without a control.
  return object ? object->Control() : nullptr;
}

TWindowOpening TDesignHost::PageWindow(const TWindowRequest&) {
  return {};
}
