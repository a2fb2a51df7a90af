#pragma once

#include "TDesignHost.h"
#include "UKelForm.h"

class QListWidget;
class TEmbeddedWB;

// The browser's main window: reads the design and becomes the browser it
// describes.
class TKVBuilder : public TKelForm, public TDesignHost {
  Q_OBJECT

 public:
  // Builds the window and its design from Config.KEL in the current
  // directory; a bad design raises EDesignError.
  explicit TKVBuilder(QWidget* owner = nullptr);

  QObject* HostObject() override { return this; }
  QWidget* FindControl(const QString& name) const override;

  // Main windows created since the program started; never lowered.
  static int BuilderCount;

  QWidget* WebPanel;
  QListWidget* FavoritesListView;
  QWidget* FavoritesSplitter;
  TEmbeddedWB* Web;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildForm();
  void Loaded();
  void FormShow();
  void OpenStartPage();

  // WebPanel keeps its distance to all four sides until a state places it.
  QMargins webPanelMargins_;
};
