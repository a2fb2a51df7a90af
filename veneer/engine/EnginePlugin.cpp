// The engine module: the engine's parts, loaded by the program after its
// first window's first frame.
#include <QObject>

#include "engine/TWebEngineModule.h"

class TEnginePlugin : public QObject, public TWebEngineModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID TEngineModule_iid)
  Q_INTERFACES(TEngineModule)
};

#include "EnginePlugin.moc"
