#include "design/TDesignModel.h"

#include "design/DesignLoader.h"
#include "design/StateRequest.h"
#include "objects/TBState.h"

TDesignModel::TDesignModel() {
  CreateDesignParts();
}

void TDesignModel::LoadDesign(const QString& fileName) {
  Folders = TDesignFolders(fileName, true);
  ::LoadDesign(*this, fileName);
}

void TDesignModel::EnterState(const QString& text, bool setStateMode) {
  SetStateMode = setStateMode;
  // A size after the name is for a window; there is none here.
  const QString name = StateNameOf(text);
  if (const TBState* state = States.Find(name)) {
    ApplyStateRecords(*this, *state);
    CurrentState = name;
  }
}
