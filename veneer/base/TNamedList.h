#pragma once

#include <QHash>
#include <QList>
#include <QString>

// A list of (name, object): unsorted, duplicates kept, never shrinking.
// Lookups ignore letter case and the first entry of a name wins; they go
// through a hash of the case-folded names, so a design of thousands of
// objects loads in linear time.
template <class T>
class TNamedList {
 public:
  void Add(const QString& name, T* object) {
    entries_.append({name, object});
    const QString key = name.toCaseFolded();
    if (!first_.contains(key)) first_.insert(key, object);  // the first of a name wins
  }

  T* Find(const QString& name) const { return first_.value(name.toCaseFolded(), nullptr); }

  int Count() const { return int(entries_.size()); }
  const QString& Name(int index) const { return entries_.at(index).name; }
  T* Object(int index) const { return entries_.at(index).object; }

 private:
  struct Entry {
    QString name;
    T* object;
  };
  QList<Entry> entries_;
  QHash<QString, T*> first_;
};
