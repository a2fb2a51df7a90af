#pragma once

#include <QWidget>

#include "design/DesignLoader.h"
#include "design/StateRequest.h"
#include "objects/TBMainDialog.h"
#include "objects/TBState.h"
#include "objects/TDesignHost.h"
#include "skin/UKelForm.h"

// A main window without a browser engine, for fuzzing what a design does to
// the window: its records placed against a real (offscreen) window, and
// states applied with the size a state request may carry.
class TFuzzWindow : public TKelForm, public TDesignHost {
 public:
  TFuzzWindow() : holder_(new QWidget(this)) {
    // The skin is rebuilt at the window's size, and at the largest extent
    // that moves a gigabyte each time, which would time every input out.
    // The designed numbers still carry placement past its bounds.
    setMaximumSize(kLargestSide, kLargestSide);
    holder_->hide();
    CreateDesignParts();
  }
  QObject* HostObject() override { return this; }
  QWidget* ControlHolder() override { return holder_; }
  TKelForm* MainForm() override { return this; }
  void SetState(const QString& text) override { EnterState(text, true); }
  void ChangeState(const QString& text) override { EnterState(text, false); }

  // Reads the design and takes the design's size, as a window being shown.
  void Load(const QString& fileName) {
    Folders = TDesignFolders(fileName, false);
    Graphic->Folders = Folders;
    LoadDesign(*this, fileName);
    if (MainDialog->Width > 0 && MainDialog->Height > 0)
      resize(MainDialog->Width, MainDialog->Height);
  }

 private:
  static constexpr int kLargestSide = 1024;

  void EnterState(const QString& text, bool setStateMode) {
    SetStateMode = setStateMode;
    if (const TBState* state = States.Find(StateNameOf(text))) {
      Orderer.Clear();
      ApplyStateRecords(*this, *state);
      Orderer.Apply();
      CurrentState = state->Name();
    }
    if (const std::optional<QSize> size = StateSizeOf(text)) resize(*size);
  }

  QWidget* holder_;
};
