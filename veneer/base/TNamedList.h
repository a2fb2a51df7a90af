#pragma once

#include <QList>
#include <QString>

// A list of (name, object): unsorted, duplicates kept, never shrinking.
// Lookups ignore letter case and the first entry of a name wins.
template <class T>
class TNamedList {
 public:
  void Add(const QString& name, T* object) { entries_.append({name, object}); }

  T* Find(const QString& name) const {
    for (const Entry& e : entries_)
      if (QString::compare(e.name, name, Qt::CaseInsensitive) == 0) return e.object;
    return nullptr;
  }

  int Count() const { return int(entries_.size()); }
  const QString& Name(int index) const { return entries_.at(index).name; }
  T* Object(int index) const { return entries_.at(index).object; }

 private:
  struct Entry {
    QString name;
    T* object;
  };
  QList<Entry> entries_;
};
