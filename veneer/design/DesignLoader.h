#pragma once

#include <QByteArray>
#include <QString>

class TDesignHost;
class TBState;

// Reads the design file into the host: every top-level record in the order
// of the kind table. Errors leave as EDesignError with the file, the line and
// the reason.
void LoadDesign(TDesignHost& host, const QString& fileName);
// The same on the file's bytes, read already.
void LoadDesign(TDesignHost& host, const QString& fileName, QByteArray bytes);

// Re-reads a state's records on the objects they name, and lets each object
// bring itself up to date. Errors leave as EDesignError; what was applied
// before stays.
void ApplyStateRecords(TDesignHost& host, const TBState& state);
