#pragma once

#include <QString>

// The keys of every kind of record, and of the records nested in them, one
// line each, tab-separated: the record's word, the key, its value's type, its
// default, its words ("..." stands for any text around a word) and what it
// does. A nested record's opening shows as an "Object" key of its own type,
// "Record", whose word is the nested record's. The first line names the
// columns.
QString DesignSchema();
