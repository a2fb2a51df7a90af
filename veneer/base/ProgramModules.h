#pragma once

#include <QObject>
#include <QString>

// The instance of a module of the program (a plug-in of its own, see
// QPluginLoader) that has the interface iid, by the module's name without
// prefix or suffix: beside the program, else where the installation puts
// the program's modules. A module of that name without the interface is
// passed over. Null, with the reason in reason, when none was found.
QObject* LoadProgramModule(const char* name, const char* iid, QString& reason);

// The same for a module of the interface Module.
template <class Module>
Module* LoadProgramModule(const char* name, QString& reason) {
  return qobject_cast<Module*>(LoadProgramModule(name, qobject_interface_iid<Module*>(), reason));
}
