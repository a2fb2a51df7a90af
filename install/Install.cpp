// The installer's entry: one window, installing from the package beside it
// or uninstalling when it is the installed copy.
#include <QApplication>

#include "Installer.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TForm1 form(QCoreApplication::applicationDirPath());
  form.show();
  return app.exec();
}
