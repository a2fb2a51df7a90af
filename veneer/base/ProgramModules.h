#pragma once

#include <QString>

class QObject;

// A module of the program (a plug-in of its own, see QPluginLoader) by its
// name without prefix or suffix: beside the program, else where the
// installation puts the program's modules. Its instance, or null with the
// reason in reason.
QObject* LoadProgramModule(const char* name, QString& reason);
