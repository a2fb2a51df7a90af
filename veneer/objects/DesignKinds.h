#pragma once

#include <QString>

#include "objects/TBKel.h"

struct QMetaObject;

// One kind of top-level record, "Object=" followed by its word.
struct TDesignKind {
  const char* word;
  // The line that closes a record of the kind.
  const char* closing;
  // The class of its objects, for listings; null for a kind without objects.
  const QMetaObject* objectClass;
  // Reads a record at load; the cursor stands on its opening line and ends
  // on its closing line.
  void (*load)(TDesignHost& host, const TDesignLines& lines, int& cursor);
  // The object a state record of the kind re-reads, found from the record
  // that opens at cursor; null when states hold no such record or no object
  // of its name exists.
  TBKel* (*stateObject)(const TDesignHost& host, const TDesignLines& lines, int cursor);
  // The keys of its records; null for a kind whose lines are no keys.
  const TKeyTable* keys;
  // Its lines, after a name line, are records of other kinds (a state).
  bool holdsRecords;
};

// Every kind, in the order the loader tests a line against them.
const TDesignKind* DesignKindsBegin();
const TDesignKind* DesignKindsEnd();

// The kind a top-level line opens, or null.
const TDesignKind* KindOfLine(const QString& line);
// The kind whose word is exactly the text, or null.
const TDesignKind* KindNamed(QByteArrayView word);

// The keys a kind's records may hold, read without any object of the kind;
// null for a kind without keys.
const TKeyTable* KeysOfKind(const TDesignKind& kind);
// Whether a record of the kind knows the key (sub-records have their own).
bool IsKnownKey(const TDesignKind& kind, QStringView key);
