#include "TDesignHost.h"

#include "TBMainDialog.h"
#include "TBMainWeb.h"

QWidget* TDesignHost::FindControl(const QString& name) const {
  const TBKel* object = FindObject(name);
  return object ? object->Control() : nullptr;
}

void TDesignHost::CreateDesignParts(TEmbeddedWB* web) {
  MainWeb = new TBMainWeb(*this);
  MainWeb->Browser = web;
  MainWeb->SetName(QStringLiteral("Main Web"));
  Objects.Add(MainWeb->Name(), MainWeb);
  MainDialog = new TBMainDialog(*this);
  MainDialog->SetName(QStringLiteral("Main Dialog"));
  Objects.Add(MainDialog->Name(), MainDialog);
  Bitmaps = new TKVBitmaps(HostObject(), Folders);
}
